#pragma once
// A sound held in memory as 16-bit PCM, interleaved when stereo. Decoded once from Ogg Vorbis, then
// shared by every source that plays it. A long file (music) is decoded beside the game, from its start
// on, so that loading it costs no frame: its length is known at once, and whoever reads its samples
// first waits for the frames it needs (decoding runs far ahead of playback).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Null with `error` set when the bytes are not Ogg Vorbis of one or two channels.
    static AudioClipPtr DecodeOgg(const void* data, size_t size, const std::string& name, std::string& error);
    // A file longer than a few seconds comes back at once and goes on decoding beside the game; a
    // fault found past its start leaves the rest silent.
    static AudioClipPtr LoadOggFile(const std::string& path, std::string& error);
    // A clip made in code (tests, generated tones): `samples` interleaved, frames x channels long.
    static AudioClipPtr FromSamples(std::vector<int16_t> samples, int channels, int frequency,
                                    std::string name = {});

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }  // frames a second
    int64_t Frames() const { return frames_; }
    double Length() const { return static_cast<double>(Frames()) / frequency_; }  // seconds
    // True for a long file, decoded beside the game (LoadOggFile): megabytes once decoded.
    bool DecodedBeside() const { return stream_ != nullptr; }
    // A copy of every sample, once all of them are decoded.
    std::vector<int16_t> Samples() const;
    // Returns once frames [0, frames) are decoded: at once for a clip decoded whole.
    void WaitForFrames(int64_t frames) const;
    // Sample of one channel at a frame; a mono clip answers the same for both channels. The frame must
    // be decoded already (WaitForFrames).
    int16_t At(int64_t frame, int channel) const {
        return data_[static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

private:
    struct Stream;
    AudioClip() = default;
    void DecodeRest();

    std::string name_;
    int channels_ = 1;
    int frequency_ = 48000;
    int64_t frames_ = 0;
    std::vector<int16_t> samples_;  // of a clip decoded whole
    // A long file's, written by its decoding thread: left unfilled when made, since clearing megabytes
    // first would keep the first frames of music waiting for it.
    std::unique_ptr<int16_t[]> streamed_;
    const int16_t* data_ = nullptr;  // whichever of the two holds the samples
    // A long file: the bytes and decoder state, the decoding thread and how far it has come.
    std::unique_ptr<Stream> stream_;
    std::atomic<int64_t> decoded_{0};
    std::atomic<bool> stop_{false};
    std::thread decoder_;
};

}  // namespace eng
