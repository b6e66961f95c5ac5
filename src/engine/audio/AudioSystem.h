#pragma once
// The world's sound service: the mixer, the device it plays on, and the clips loaded by key. Audio
// sources find it through their world. For a person the device pulls the mixer in real time; for
// scripted play (and when no device opens) the world clock drives it: each frame renders as many
// samples as its unscaled time covers, so the same script gives the same sound state.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class World;

enum class AudioDrive : uint8_t {
    Device,  // the system's output; the clock takes over if none opens
    Clock,   // no device: the world clock advances the mixer (scripted play, tests)
};

class AudioSystem final : public WorldSystem {
public:
    using Capture = std::function<void(const float* stereo, int frames)>;

    // `contentRoot` is the folder that clip keys are relative to.
    AudioSystem(World& world, AudioDrive drive, std::string contentRoot = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio system registered for `world`, or null.
    static AudioSystem* Of(const World& world);

    AudioMixer& Mixer() { return mixer_; }
    bool Audible() const { return device_->PullsMixer(); }  // false: the game runs silent

    // A clip by key ("sound/music/title" is <root>/sound/music/title.ogg); null, with an error
    // logged, when it cannot be read. A short clip is decoded once and kept for the run. A long one
    // (music: ten megabytes a minute once decoded) is kept only while something holds it, so that
    // the tracks of screens left behind do not add up; asked for again, it is decoded again, beside
    // the game.
    AudioClipPtr LoadClip(const std::string& key);
    // Queues clips to be decoded one after another on a thread beside the game, so that a clip's
    // first LoadClip finds it ready rather than decoding on that frame; one not reached yet is
    // decoded by LoadClip as before. What is wrong with a file is logged by its LoadClip either way.
    void Prefetch(const std::vector<std::string>& keys);

    // Clock drive: what was rendered, for tools that record the sound of a run.
    void SetCapture(Capture capture) { capture_ = std::move(capture); }
    // Renders `frames` frames now (clock drive only; with a device the device pulls).
    void RenderFrames(int64_t frames);

    void Animate(float dt, float unscaledDt) override;

private:
    World& world_;
    std::string root_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;  // short clips, for the run
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> longClips_;
    // The prefetching thread's work, guarded by `prefetchLock_`.
    struct Decoded {
        AudioClipPtr clip;
        std::string error;
    };
    AudioClipPtr TakePrefetched(const std::string& key, std::string& error, bool& found);
    void DecodeQueued();
    std::mutex prefetchLock_;
    std::condition_variable prefetchDone_;
    std::deque<std::string> prefetchQueue_;
    std::string prefetching_;  // the key being decoded now, empty if none
    std::map<std::string, Decoded, std::less<>> prefetched_;
    bool stopPrefetch_ = false;
    std::thread prefetcher_;
    Capture capture_;
    std::vector<float> scratch_;
    double pending_ = 0;  // frames owed to the clock, fractional
};

}  // namespace eng
