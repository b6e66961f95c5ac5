#pragma once
// One engine audio source as the audio manager uses it: the sound it holds, a fade in or out run by a
// small queued state machine, the loop region of intro-and-loop tracks, and the busy flag by which the
// manager picks a free channel or steals one.
#include <array>
#include <cstdint>

#include "core/audio/SoundEntry.h"

namespace eng {
class AudioSource;
}

namespace jiffy {

enum class AudioFadeState : int32_t { Steady = 0, FadingIn = 1, FadingOut = 2 };

class AudioChannel {
public:
    explicit AudioChannel(eng::AudioSource* source) : source_(source) {}

    // Starts `entry` with `clip` (null plays nothing but holds the channel until the next tick);
    // fades in over `fadeSeconds` when that is not 0.
    void Play(const SoundEntry& entry, const eng::AudioClipPtr& clip, float fadeSeconds);
    // Stops the sound at once and frees the channel; the pause mark goes too unless kept.
    void Stop(bool keepPauseMark = false);
    void Pause();
    void Resume();
    void FadeOut(float seconds);
    void FadeIn(float seconds);
    void RequestState(AudioFadeState state);

    // End detection, loop tracking, the queued fade states, then the fade step.
    void Tick(float dt);
    void ProcessState();
    void UpdateFade(float dt);
    void ApplyVolume();

    bool Busy() const { return busy_; }
    // Busy and not on its way out: a track fading out does not count as playing.
    bool IsPlaying() const { return busy_ && !IsFadingOut(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && entry_ && entry_->name == name; }
    bool IsFadingOut() const;
    bool Paused() const { return paused_; }
    bool Started() const { return started_; }
    bool PastLoopEnd() const { return pastLoopEnd_; }
    const SoundEntry* Entry() const { return entry_; }
    eng::AudioSource* Source() const { return source_; }
    AudioFadeState State() const { return state_; }
    float Fade() const { return fade_; }
    // Seconds until a one-shot ends: the clip's length less the position (0 without a clip).
    float RemainingTime() const;

private:
    void Enter(AudioFadeState state);

    static constexpr int kQueueSize = 8;
    AudioFadeState state_ = AudioFadeState::Steady;
    std::array<AudioFadeState, kQueueSize> queue_{};  // fixed: playing allocates nothing
    int queued_ = 0;
    bool busy_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool pastLoopEnd_ = false;
    const SoundEntry* entry_ = nullptr;  // stays after the sound ends
    eng::AudioSource* source_ = nullptr;
    float fade_ = 1;
    float fadeInTime_ = 0;
    float fadeOutTime_ = 0;
};

}  // namespace jiffy
