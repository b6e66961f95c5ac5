#pragma once
// Decodes the Theora video of an Ogg file held in memory, frame by frame, into RGBA (top row first,
// straight alpha, opaque). Frames are reached in order; asking for an earlier one starts again from
// the beginning, as inter frames need every frame before them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class MovieDecoder {
public:
    // Null with `error` set when the bytes hold no Theora stream.
    static std::unique_ptr<MovieDecoder> Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                              const std::string& name, std::string& error);
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    int Width() const { return width_; }  // of the picture, without the coded frame's padding
    int Height() const { return height_; }
    double FrameRate() const { return frameRate_; }
    int64_t FrameCount() const { return frameCount_; }
    double Length() const { return frameRate_ > 0 ? static_cast<double>(frameCount_) / frameRate_ : 0; }

    // Makes frame `index` (clamped to the movie) the current one. With `convert` false the RGBA
    // picture is not updated (frames that are only passed through). False when the stream is damaged;
    // the current frame is then the last good one, and the next seek starts again from the beginning.
    bool SeekFrame(int64_t index, bool convert = true);
    int64_t CurrentFrame() const { return current_; }  // -1 before the first
    const std::vector<uint8_t>& Rgba() const { return rgba_; }
    // Writes the current frame's picture into `rgba` (resized to fit); false before the first frame.
    bool ConvertInto(std::vector<uint8_t>& rgba);

private:
    struct State;
    MovieDecoder() = default;
    bool Begin(std::string& error);
    void Convert();

    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    std::unique_ptr<State> state_;
    std::string name_;
    int width_ = 0, height_ = 0;
    double frameRate_ = 0;
    int64_t frameCount_ = 0;
    int64_t current_ = -1;
    bool converted_ = false;
    bool damaged_ = false;  // a packet was refused since the last start
    std::vector<uint8_t> rgba_;
};

}  // namespace eng
