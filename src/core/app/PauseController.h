#pragma once
// Whether the game is paused and whether pausing is allowed: takes requests from code, toggles on the
// start input (or the middle mouse button) with a 0.25 s lockout between changes, and never touches
// the time scale. A change made by the input or forced by a lost pad is audible; one requested by
// code is silent.
#include <functional>

namespace jiffy {

class PlayerInputState;

class PauseController {
public:
    static constexpr float kLockoutSeconds = 0.25f;
    static constexpr int kStartBit = 22;
    static constexpr int kMiddleMouseBit = 26;

    void SetPauseAllowed(bool allowed) {
        allowPending_ = true;
        requestedAllowed_ = allowed;
    }
    void RequestPause(bool paused) {
        pausePending_ = true;
        requestedPaused_ = paused;
    }
    void ForcePause() {
        RequestPause(true);
        forced_ = true;
    }
    void ClearChanged() { changed_ = false; }

    // Once a frame from the main loop. `input` may be null; `faderSettled` is the screen fader's
    // IsSettled. `audible` runs for a change made by the input or forced (true: now paused).
    void Update(float dt, const PlayerInputState* input, bool faderSettled);
    void SetAudibleChange(std::function<void(bool paused)> audible) { audible_ = std::move(audible); }

    bool Allowed() const { return allowed_; }
    bool Paused() const { return paused_; }
    bool Changed() const { return changed_; }
    bool Forced() const { return forced_; }
    float Lockout() const { return lockout_; }
    bool MenuAllowed = false;  // the in-stage pause menu may open (written by the stage routines)

private:
    bool allowPending_ = false;
    bool requestedAllowed_ = false;
    bool allowed_ = false;
    bool pausePending_ = false;
    bool requestedPaused_ = false;
    bool paused_ = false;
    bool changed_ = false;
    float lockout_ = 0;
    bool forced_ = false;
    std::function<void(bool)> audible_;
};

}  // namespace jiffy
