#pragma once
// Decodes a movie on a thread of its own, a few frames ahead of the one shown, so that the thread that
// shows it only takes finished pictures. Frames come in the movie's order (after the last, the first
// again when it loops); asking for a frame the queue does not hold sends the decoder there. A frame
// asked for that is not ready yet is waited for, so the picture for a frame is always that frame's.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class MovieDecoder;

class MovieStream {
public:
    // Frames decoded ahead of the one taken.
    static constexpr size_t kAhead = 3;

    // Reads the headers here and decodes beside the caller from then on, from the first frame; null
    // with `error` set when the bytes hold no Theora stream. With `convert` false only the frame
    // numbers are followed. `loop` as for SetLoop.
    static std::unique_ptr<MovieStream> Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                             const std::string& name, bool convert, bool loop,
                                             std::string& error);
    ~MovieStream();  // waits for the frame being decoded, then ends the thread
    MovieStream(const MovieStream&) = delete;
    MovieStream& operator=(const MovieStream&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    double FrameRate() const { return frameRate_; }
    int64_t FrameCount() const { return frameCount_; }
    double Length() const { return frameRate_ > 0 ? static_cast<double>(frameCount_) / frameRate_ : 0; }

    // Whether the frame after the last is the first (decoded ahead) or none. A change decodes again
    // from the frame after the current one.
    void SetLoop(bool loop);
    // The next frame asked for will be `index` (clamped): decode from there without waiting.
    void Prefetch(int64_t index);
    // Makes frame `index` (clamped) the current one, waiting until it is decoded. False when the stream
    // is damaged there; the current frame is then unchanged.
    bool Take(int64_t index);
    int64_t Current() const { return current_; }                // -1 before the first
    const std::vector<uint8_t>& Rgba() const { return rgba_; }  // of the current frame; empty unconverted

private:
    struct Ready {
        int64_t index = 0;
        bool ok = true;
        std::vector<uint8_t> rgba;
    };

    MovieStream(std::unique_ptr<MovieDecoder> decoder, bool convert, bool loop);
    void Run();
    void SeekLocked(int64_t index);      // drops the queue and what is being decoded
    int64_t After(int64_t index) const;  // the frame decoded after `index`, -1 for none

    // Set at opening, read by both threads.
    int width_ = 0, height_ = 0;
    double frameRate_ = 0;
    int64_t frameCount_ = 0;
    const bool convert_;

    // The worker's alone.
    std::unique_ptr<MovieDecoder> decoder_;

    // Shared, under `mutex_`.
    std::mutex mutex_;
    std::condition_variable wake_;   // the worker: room in the queue, a seek, or the end
    std::condition_variable ready_;  // the caller: a frame was queued
    std::deque<Ready> queue_;
    std::vector<std::vector<uint8_t>> spare_;  // picture buffers to use again
    int64_t next_ = 0;                         // the frame being decoded or decoded next, -1 for none
    uint64_t seeks_ = 0;                       // a result decoded before the latest seek is dropped
    bool loop_ = false;
    bool stop_ = false;

    // The caller's alone.
    int64_t current_ = -1;
    std::vector<uint8_t> rgba_;

    std::thread thread_;  // last: started once everything above is set
};

}  // namespace eng
