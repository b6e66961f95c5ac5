/*
 * Opens the default SDL output and lets SDL's audio thread fill each buffer straight from the
 * mixer. OpenAudioDevice falls back to the null device when that fails, so its caller gets a
 * device either way. The callback keeps a plain pointer to the mixer, which must therefore outlive
 * the device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Log.h"

namespace eng {

namespace {

constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no sound system ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used here.
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    device->mixer_ = &mixer;
    SDL_AudioSpec want{};
    want.freq = mixer.OutputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = [](void* user, Uint8* stream, int length) { Callback(user, stream, length); };
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // Only the frequency may differ from what was asked; SDL converts the rest, so the callback
    // can rely on stereo float.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->device_ == 0) {
        Log::Warning("audio: no output device ({}); the game runs silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->rate_ = have.freq;
    // The device opens paused, and the mixer takes on its rate before it is started, so the first
    // callback already renders at the right speed.
    mixer.SetOutputRate(have.freq);
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    // SDL counts bytes: 8192 of them at 8 per stereo frame are 1024 frames.
    self->mixer_->Render(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer) {
    if (auto device = SdlAudioDevice::Open(mixer)) return device;
    return std::make_unique<NullAudioDevice>(mixer.OutputRate());
}

}  // namespace eng
