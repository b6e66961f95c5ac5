#include "core/audio/AudioChannel.h"

#include <cmath>

#include "engine/audio/AudioSource.h"

namespace jiffy {

namespace {

int64_t Samples(const eng::AudioClip& clip, float seconds) {
    return static_cast<int64_t>(static_cast<double>(clip.Frequency()) * seconds);
}

}  // namespace

void AudioChannel::Play(const SoundEntry& entry, const eng::AudioClipPtr& clip, float fadeSeconds) {
    queued_ = 0;
    if (fadeSeconds != 0) {
        fadeInTime_ = fadeSeconds;
        fade_ = 0;
        RequestState(AudioFadeState::FadingIn);
    } else {
        fade_ = 1;
        RequestState(AudioFadeState::Steady);
    }
    entry_ = &entry;
    busy_ = true;
    paused_ = false;
    started_ = pastLoopEnd_ = false;
    if (!source_) return;
    source_->SetClip(clip);
    source_->SetLoop(entry.loop);
    // The mixer wraps the loop region sample-exactly; Tick only mends a position left outside it.
    if (clip && entry.loop && entry.loopLength > 0) {
        source_->SetLoopRegion(Samples(*clip, entry.loopStart), Samples(*clip, entry.loopLength));
    } else {
        source_->SetLoopRegion(0, 0);
    }
    ApplyVolume();
    source_->Play();
}

void AudioChannel::Stop(bool keepPauseMark) {
    // A stopped channel plays nothing until it is given its next sound: it lets go of this one, which
    // for music is the last hold on megabytes of decoded track.
    if (source_) {
        source_->Stop();
        source_->SetClip(nullptr);
    }
    busy_ = false;
    if (!keepPauseMark) paused_ = false;
    RequestState(AudioFadeState::Steady);
}

void AudioChannel::Pause() {
    if (source_) source_->Pause();
    paused_ = true;
}

void AudioChannel::Resume() {
    if (source_) source_->UnPause();
    paused_ = false;
}

void AudioChannel::FadeOut(float seconds) {
    fadeOutTime_ = seconds;
    fade_ = 1;
    RequestState(AudioFadeState::FadingOut);
}

void AudioChannel::FadeIn(float seconds) {
    fadeInTime_ = seconds;
    fade_ = 0;
    RequestState(AudioFadeState::FadingIn);
}

void AudioChannel::RequestState(AudioFadeState state) {
    if (queued_ == kQueueSize) {
        // Only the latest requests matter: drop the oldest.
        for (int i = 1; i < kQueueSize; ++i) queue_[i - 1] = queue_[i];
        --queued_;
    }
    queue_[queued_++] = state;
}

bool AudioChannel::IsFadingOut() const {
    AudioFadeState target = queued_ > 0 ? queue_[queued_ - 1] : state_;
    if (target == AudioFadeState::FadingOut) return fadeOutTime_ > 0;
    return false;
}

float AudioChannel::RemainingTime() const {
    if (!source_ || !source_->Clip()) return 0;
    return static_cast<float>(source_->Clip()->Length() - source_->Time());
}

void AudioChannel::Tick(float dt) {
    // A one-shot has ended when its source stops of itself; a paused one has not.
    if (busy_ && entry_ && !entry_->loop && !paused_ && !(source_ && source_->IsPlaying())) busy_ = false;

    const eng::AudioClip* clip = source_ ? source_->Clip().get() : nullptr;
    if (busy_ && entry_ && clip) {
        int64_t s = Samples(*clip, entry_->loopStart);
        int64_t len = Samples(*clip, entry_->loopLength);
        int64_t e = s + len;
        int64_t t = source_->TimeSamples();
        if (!started_) {
            started_ = t != 0;
        } else if (t == 0 || t > e) {
            pastLoopEnd_ = true;
        }
        if (pastLoopEnd_ && entry_->loop && len > 0) {
            if (t < s) {
                source_->SetTimeSamples(s);
            } else if (t > s + len) {
                source_->SetTimeSamples(s + (t - s - 1) % len);
            }
        }
    }
    ProcessState();
    UpdateFade(dt);
}

void AudioChannel::Enter(AudioFadeState state) {
    state_ = state;
    // A fade of no length is no fade: the sound keeps playing at its current level.
    if (state == AudioFadeState::FadingIn && fadeInTime_ <= 0) RequestState(AudioFadeState::Steady);
    if (state == AudioFadeState::FadingOut && fadeOutTime_ <= 0) RequestState(AudioFadeState::Steady);
}

void AudioChannel::ProcessState() {
    // Requests made while entering a state join the queue and are taken in the same pass.
    for (int taken = 0; queued_ > 0 && taken < 4 * kQueueSize; ++taken) {
        AudioFadeState next = queue_[0];
        for (int i = 1; i < queued_; ++i) queue_[i - 1] = queue_[i];
        --queued_;
        if (next != state_) Enter(next);
    }
}

void AudioChannel::UpdateFade(float dt) {
    switch (state_) {
        case AudioFadeState::FadingIn:
            fade_ += dt / fadeInTime_;
            if (fade_ > 1) {
                fade_ = 1;
                RequestState(AudioFadeState::Steady);
            }
            break;
        case AudioFadeState::FadingOut:
            fade_ -= dt / fadeOutTime_;
            if (fade_ <= 0) {
                fade_ = 0;
                Stop();
            }
            break;
        case AudioFadeState::Steady:
            return;
    }
    ApplyVolume();
}

void AudioChannel::ApplyVolume() {
    if (source_ && entry_) source_->SetVolume(entry_->volume * fade_);
}

}  // namespace jiffy
