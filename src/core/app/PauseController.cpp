/*
 * Turns requests and button presses into at most one change of the pause state per update. The
 * setters only note what is wanted; Update applies the permission first, then reads the input,
 * then makes the change.
 */
#include "core/app/PauseController.h"

#include <algorithm>

#include "core/input/PlayerInputState.h"

namespace jiffy {

void PauseController::Update(float dt, const PlayerInputState* input, bool faderSettled) {
    if (allowPending_) {
        allowed_ = requestedAllowed_;
        allowPending_ = false;
    }
    lockout_ = std::max(0.0f, lockout_ - dt);
    bool byInput = false;
    // Permission, lockout and fader hold back the input alone; a request from code goes through
    // regardless.
    if (allowed_ && lockout_ <= 0 && faderSettled && input &&
        (input->IsPressed(kStartBit) || input->IsPressed(kMiddleMouseBit))) {
        // Replaces any request made by code since the last update, so the press wins.
        RequestPause(!paused_);
        byInput = true;
    }
    if (!pausePending_) return;
    pausePending_ = false;
    if (requestedPaused_ == paused_) return;
    paused_ = requestedPaused_;
    lockout_ = kLockoutSeconds;
    changed_ = true;
    if (byInput || forced_) {
        forced_ = false;
        if (audible_) audible_(paused_);
    }
}

}  // namespace jiffy
