#pragma once
// Where the mixer's output goes. The SDL device pulls the mixer from its own thread; the null twin
// takes nothing, and the audio system then advances the mixer by the world clock, so that sounds
// still begin, end and loop on time in a game that runs silent.
#include <memory>

namespace eng {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // True when the device itself pulls the mixer in real time.
    virtual bool PullsMixer() const = 0;
    virtual int OutputRate() const = 0;
};

// Opens the system's default output for `mixer` (setting the mixer's rate), or the null device when
// none opens; the caller keeps the mixer alive for as long as the device.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer);

}  // namespace eng
