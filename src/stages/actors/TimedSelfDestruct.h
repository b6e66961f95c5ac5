#pragma once
// Removes its object after two seconds of unpaused stage time (a spent effect or a dropped prop).
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class TimedSelfDestruct : public eng::Component {
public:
    static constexpr float kLifeSeconds = 2.0f;
    enum class State { Counting = 0, Destroy = 1 };

    StateMachine<State> States;
    float Timer = 0;

    static void Fields(eng::FieldList<TimedSelfDestruct>& f) {}
    void SetTimer(float seconds) { Timer = seconds; }

    void Start() override { States.Request(State::Counting); }
    void Update() override;
};

}  // namespace jiffy
