#pragma once
// The system's default sound output through SDL, pulling stereo float from the mixer on SDL's audio
// thread.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null when no device opens.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool PullsMixer() const override { return true; }
    int OutputRate() const override { return rate_; }

private:
    SdlAudioDevice() = default;
    static void Callback(void* user, uint8_t* stream, int length);

    AudioMixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    int rate_ = 0;
};

}  // namespace eng
