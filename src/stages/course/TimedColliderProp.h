#pragma once
// A solid prop that stands for a while and then collapses: the step laid under the course runner at
// each jump. It counts down while standing, then plays its collapse with its collider off and is
// destroyed once that has played. The runner collapses every standing one at once when it is hit or
// reaches its goal.
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Collider;
}

namespace jiffy {

enum class TimedPropState : int32_t { Standing = 0, Collapsing = 1 };

class TimedColliderProp : public AnimatedActor {
public:
    float Countdown = 1.0f;
    StateMachine<TimedPropState> States;
    eng::Handle<eng::Collider> Collider;

    static void Fields(eng::FieldList<TimedColliderProp>& f);
    void Awake() override;
    void Update() override;

    float GetCountdown() const { return Countdown; }
    void SetCountdown(float seconds) { Countdown = seconds; }

private:
    void Enter(TimedPropState s);
};

}  // namespace jiffy
