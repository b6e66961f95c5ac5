#pragma once
// Covers and uncovers the whole screen with a coloured overlay over a given time. Every change of
// screen fades out and in through it; routines wait until it is settled before they act. It only
// computes the overlay: the interface root steps it each frame and draws what Update returns.
#include <glm/glm.hpp>

#include <optional>

#include "core/generic/StateMachine.h"

namespace jiffy {

enum class FadeState : int32_t {
    Clear = 0,      // nothing drawn
    FadingIn = 1,   // opaque toward transparent
    FadingOut = 2,  // transparent toward opaque
    Covered = 3,    // opaque
    Unused = 4,
};

class ScreenFader {
public:
    void Clear() { states_.Request(FadeState::Clear); }
    // Stores the duration for its direction, then requests the state. A request for the state that
    // is already current is dropped (its duration still replaces the stored one).
    void StartFade(FadeState state, float seconds);

    // Takes every queued state with its entry step, then Tick. Returns the overlay's alpha when the
    // overlay is drawn this frame, nothing when it is not.
    std::optional<float> Update(float dt);
    std::optional<float> Tick(float dt);

    bool IsFading() const;
    bool IsSettled() const;
    FadeState State() const { return states_.Current(); }
    float Remaining() const { return remaining_; }

    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }

private:
    void Enter(FadeState state);

    StateMachine<FadeState> states_;
    float remaining_ = 0;
    float fadeInSeconds_ = 0;
    float fadeOutSeconds_ = 0;
    glm::vec4 color_{0};
};

}  // namespace jiffy
