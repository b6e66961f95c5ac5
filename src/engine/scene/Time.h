#pragma once
// The world's clocks. Scaled time follows the time scale; unscaled time follows the outside clock.

namespace eng {

struct Time {
    double time = 0;          // scaled seconds since the world began
    double unscaledTime = 0;  // outside-clock seconds since the world began
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut to this, as after a hitch
    double fixedTime = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace eng
