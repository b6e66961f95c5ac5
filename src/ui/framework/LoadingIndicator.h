#pragma once
// A spinner shown while the application loads. During start-up it waits 0.2 s first, so a quick
// start shows no spinner; later loads show it at once. It turns by at most 1/60 s a frame, so a long
// frame during a load does not make it jump.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class LoadingIndicator : public eng::Component {
public:
    static constexpr float kDelay = 0.2f;
    static constexpr float kMaxStep = 1.0f / 60.0f;

    eng::Handle<eng::GameObject> spinner;
    float period = 1;  // seconds of one turn

    static void Fields(eng::FieldList<LoadingIndicator>& f);
    void Start() override;
    void Update() override;
    // One frame: whether loading runs, whether the start-up delay applies, the frame's time.
    void Step(bool loading, bool delayed, float dt);
    void ResetClock() { normalizedTime_ = 0; }
    bool Shown() const { return shown_; }
    float NormalizedTime() const { return normalizedTime_; }

private:
    bool shown_ = false;
    float delay_ = kDelay;
    float normalizedTime_ = 0;
};

}  // namespace jiffy
