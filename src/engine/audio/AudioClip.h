#pragma once
// A sound held in memory as 16-bit PCM, interleaved when stereo. Decoded once from Ogg Vorbis, then
// shared by every source that plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Null with `error` set when the bytes are not Ogg Vorbis of one or two channels.
    static AudioClipPtr DecodeOgg(const void* data, size_t size, const std::string& name, std::string& error);
    static AudioClipPtr LoadOggFile(const std::string& path, std::string& error);
    // A clip made in code (tests, generated tones): `samples` interleaved, frames x channels long.
    static AudioClipPtr FromSamples(std::vector<int16_t> samples, int channels, int frequency,
                                    std::string name = {});

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }  // frames a second
    int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    double Length() const { return static_cast<double>(Frames()) / frequency_; }  // seconds
    const std::vector<int16_t>& Samples() const { return samples_; }
    // Sample of one channel at a frame; a mono clip answers the same for both channels.
    int16_t At(int64_t frame, int channel) const {
        return samples_[static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }

private:
    std::string name_;
    int channels_ = 1;
    int frequency_ = 48000;
    std::vector<int16_t> samples_;
};

}  // namespace eng
