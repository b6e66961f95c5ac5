/*
 * Computes the overlay's alpha from queued fade states and a countdown. StartFade stores a
 * duration and queues a state; Update passes queued states through Enter, which loads the
 * countdown, and then lets Tick step it. A finished fade queues its end state, which is taken at
 * the next Update, so the fader is not yet settled in the frame where a fade runs out.
 */
#include "core/app/ScreenFader.h"

#include <algorithm>

namespace jiffy {

void ScreenFader::StartFade(FadeState state, float seconds) {
    if (state == FadeState::FadingIn) fadeInSeconds_ = seconds;
    if (state == FadeState::FadingOut) fadeOutSeconds_ = seconds;
    states_.Request(state);
}

// When several states were queued, each passes through here in one Update and the last one's
// countdown stands.
void ScreenFader::Enter(FadeState state) {
    switch (state) {
        case FadeState::FadingIn:
            remaining_ = fadeInSeconds_;
            break;
        case FadeState::FadingOut:
            remaining_ = fadeOutSeconds_;
            break;
        default:
            remaining_ = 0;
            break;
    }
}

std::optional<float> ScreenFader::Update(float dt) {
    while (states_.TryAdvance()) Enter(states_.Current());
    return Tick(dt);
}

std::optional<float> ScreenFader::Tick(float dt) {
    switch (states_.Current()) {
        case FadeState::FadingIn:
            // A duration of zero or less skips the division and ends the fade in this step.
            if (fadeInSeconds_ > 0) {
                // A 0.5 s fade stepped by 0.125 s leaves 0.375, so alpha is 0.75 here and 0.25
                // when fading out. The upper bound also keeps alpha within 1 when a shorter
                // duration is stored during the fade.
                remaining_ = std::clamp(remaining_ - dt, 0.0f, fadeInSeconds_);
                if (remaining_ > 0) return remaining_ / fadeInSeconds_;
            }
            states_.Request(FadeState::Clear);
            return std::nullopt;
        case FadeState::FadingOut:
            if (fadeOutSeconds_ > 0) {
                remaining_ = std::clamp(remaining_ - dt, 0.0f, fadeOutSeconds_);
                if (remaining_ > 0) return 1.0f - remaining_ / fadeOutSeconds_;
            }
            states_.Request(FadeState::Covered);
            // Full cover is returned already in this step, so no frame shows through before
            // Covered becomes current.
            return 1.0f;
        case FadeState::Covered:
            return 1.0f;
        default:
            return std::nullopt;
    }
}

bool ScreenFader::IsFading() const {
    FadeState s = states_.Current();
    return states_.HasPending() || s == FadeState::FadingIn || s == FadeState::FadingOut;
}

// A pending request already counts as unsettled, so a routine that starts a fade and then waits
// does not slip through before the fade begins.
bool ScreenFader::IsSettled() const {
    FadeState s = states_.Current();
    return !states_.HasPending() && (s == FadeState::Clear || s == FadeState::Covered);
}

}  // namespace jiffy
