/*
 * Loads clips by key and, when no real device pulls the mixer, renders it from the world clock.
 * LoadClip looks in the two clip maps first, then takes a result of the decoding thread, and only
 * then decodes on the calling thread. The queue, the key being decoded, the finished results and
 * the stop flag are shared with that thread under `prefetchLock_`; it never touches the clip maps,
 * only LoadClip fills them. Animate turns unscaled time into whole frames and hands them to
 * RenderFrames, which does nothing while the device pulls.
 */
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

// The stop flag is looked at only between clips, so a decode already under way is finished before
// join returns. Clearing the queue is what keeps the wait to that one clip.
AudioSystem::~AudioSystem() {
    {
        std::lock_guard lock(prefetchLock_);
        stopPrefetch_ = true;
        prefetchQueue_.clear();
    }
    prefetchDone_.notify_all();
    if (prefetcher_.joinable()) prefetcher_.join();
    world_.RemoveSystem(this);
    world_.RemoveService(this);
    device_.reset();  // stops the device's thread before the mixer goes
}

AudioSystem* AudioSystem::Of(const World& world) {
    return world.Service<AudioSystem>();
}

namespace {

// With the root "data", "music/title" becomes "data/music/title.ogg". A key with an extension
// keeps it, so a dot in the last part of a name ("theme.v2") suppresses the ".ogg"; an absolute
// key ignores the root.
std::string ClipPath(const std::string& root, const std::string& key) {
    std::filesystem::path path(key);
    if (!path.has_extension()) path += ".ogg";
    if (!root.empty() && path.is_relative()) path = std::filesystem::path(root) / path;
    return path.string();
}

}  // namespace

void AudioSystem::Prefetch(const std::vector<std::string>& keys) {
    {
        std::lock_guard lock(prefetchLock_);
        for (const std::string& key : keys) {
            // An expired entry counts as not held, so a long clip that everyone has let go of may
            // be queued again.
            auto held = longClips_.find(key);
            if (clips_.count(key) || (held != longClips_.end() && !held->second.expired()) ||
                prefetched_.count(key) || key == prefetching_ ||
                std::find(prefetchQueue_.begin(), prefetchQueue_.end(), key) != prefetchQueue_.end())
                continue;
            prefetchQueue_.push_back(key);
        }
    }
    if (!prefetcher_.joinable()) prefetcher_ = std::thread([this] { DecodeQueued(); });
    // One condition variable serves both directions: here it wakes the decoding thread, and in
    // DecodeQueued it wakes a TakePrefetched waiting for a key. That is why it is notify_all with
    // a predicate on each wait.
    prefetchDone_.notify_all();
}

void AudioSystem::DecodeQueued() {
    std::unique_lock lock(prefetchLock_);
    while (true) {
        prefetchDone_.wait(lock, [this] { return stopPrefetch_ || !prefetchQueue_.empty(); });
        if (stopPrefetch_) return;
        // The key is published before the lock is released: from here on Prefetch skips it and
        // TakePrefetched waits for it instead of decoding it a second time.
        prefetching_ = prefetchQueue_.front();
        prefetchQueue_.pop_front();
        const std::string path = ClipPath(root_, prefetching_);
        lock.unlock();
        Decoded decoded;
        decoded.clip = AudioClip::LoadOggFile(path, decoded.error);
        lock.lock();
        // A failure is stored as well, as a null clip with its error text, so that LoadClip can
        // log it without reading the file again.
        prefetched_[prefetching_] = std::move(decoded);
        prefetching_.clear();
        prefetchDone_.notify_all();
    }
}

// A prefetched clip, waiting for it if it is being decoded now; `found` is false if it was not
// prefetched (or is still queued, in which case it leaves the queue for the caller to decode).
AudioClipPtr AudioSystem::TakePrefetched(const std::string& key, std::string& error, bool& found) {
    std::unique_lock lock(prefetchLock_);
    prefetchDone_.wait(lock, [&] { return stopPrefetch_ || prefetching_ != key; });
    found = false;
    if (auto it = std::find(prefetchQueue_.begin(), prefetchQueue_.end(), key); it != prefetchQueue_.end()) {
        prefetchQueue_.erase(it);
        return nullptr;
    }
    auto it = prefetched_.find(key);
    if (it == prefetched_.end()) return nullptr;
    found = true;
    AudioClipPtr clip = std::move(it->second.clip);
    error = std::move(it->second.error);
    // A result is handed over once. After a failed one has been taken, the next LoadClip of the
    // key decodes afresh.
    prefetched_.erase(it);
    return clip;
}

AudioClipPtr AudioSystem::LoadClip(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (auto it = longClips_.find(key); it != longClips_.end()) {
        if (AudioClipPtr clip = it->second.lock()) return clip;
        // The dead entry has to go, because the emplace below leaves an existing key as it is.
        longClips_.erase(it);
    }
    std::string error;
    bool found = false;
    AudioClipPtr clip = TakePrefetched(key, error, found);
    if (!found) clip = AudioClip::LoadOggFile(ClipPath(root_, key), error);
    if (!clip) {
        Log::Error("audio: {}", error);
        return nullptr;  // not cached: a file that appears later can still be loaded
    }
    if (clip->DecodedBeside())
        longClips_.emplace(key, clip);
    else
        clips_.emplace(key, clip);
    return clip;
}

void AudioSystem::RenderFrames(int64_t frames) {
    if (device_->PullsMixer()) return;
    scratch_.resize(2 * kChunkFrames);
    // Long requests are split to fit the scratch buffer, which holds two floats per frame: 2500
    // frames go out as 1024, 1024 and 452. Zero or fewer render nothing.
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
    // The fraction is carried over so that rounding does not add up to a drift: at 44100 Hz a step
    // of 0.0125 s is 551.25 frames, so 551 are rendered, 0.25 stays owed, and about every fourth
    // step renders 552.
    auto frames = static_cast<int64_t>(std::floor(pending_));
    pending_ -= static_cast<double>(frames);
    RenderFrames(frames);
}

}  // namespace eng
