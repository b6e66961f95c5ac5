#pragma once
// The audio device of a machine without sound, and of scripted play: it plays nothing and leaves the
// mixer to the world clock.
#include "engine/audio/AudioDevice.h"

namespace eng {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(int rate) : rate_(rate) {}
    bool PullsMixer() const override { return false; }
    int OutputRate() const override { return rate_; }

private:
    int rate_;
};

}  // namespace eng
