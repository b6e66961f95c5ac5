#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

constexpr int kChunkFrames = 1024;

}  // namespace

AudioSystem::AudioSystem(World& world, AudioDrive drive, std::string contentRoot)
    : world_(world), root_(std::move(contentRoot)) {
    if (drive == AudioDrive::Device) {
        device_ = OpenAudioDevice(mixer_);
    } else {
        device_ = std::make_unique<NullAudioDevice>(mixer_.OutputRate());
    }
    world_.AddSystem(this);
    world_.SetService<AudioSystem>(this);
}

AudioSystem::~AudioSystem() {
    world_.RemoveSystem(this);
    world_.RemoveService(this);
    device_.reset();  // stops the device's thread before the mixer goes
}

AudioSystem* AudioSystem::Of(const World& world) {
    return world.Service<AudioSystem>();
}

AudioClipPtr AudioSystem::LoadClip(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    std::filesystem::path path(key);
    if (!path.has_extension()) path += ".ogg";
    if (!root_.empty() && path.is_relative()) path = std::filesystem::path(root_) / path;
    std::string error;
    AudioClipPtr clip = AudioClip::LoadOggFile(path.string(), error);
    if (!clip) {
        Log::Error("audio: {}", error);
        return nullptr;  // not cached: a file that appears later can still be loaded
    }
    clips_.emplace(key, clip);
    return clip;
}

void AudioSystem::RenderFrames(int64_t frames) {
    if (device_->PullsMixer()) return;
    scratch_.resize(2 * kChunkFrames);
    while (frames > 0) {
        int n = static_cast<int>(std::min<int64_t>(frames, kChunkFrames));
        mixer_.Render(scratch_.data(), n);
        if (capture_) capture_(scratch_.data(), n);
        frames -= n;
    }
}

void AudioSystem::Animate(float dt, float unscaledDt) {
    if (device_->PullsMixer()) return;
    // Sound runs on the outside clock, as it does on a device: a time scale of 0 does not stop it.
    pending_ += static_cast<double>(std::max(0.0f, unscaledDt)) * mixer_.OutputRate();
    auto frames = static_cast<int64_t>(std::floor(pending_));
    pending_ -= static_cast<double>(frames);
    RenderFrames(frames);
}

}  // namespace eng
