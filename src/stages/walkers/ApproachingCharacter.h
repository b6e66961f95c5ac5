#pragma once
// The visitor: a second character without a physics body of its own that walks towards the lead
// walker at 1.3 units a second while its path probe sees the way clear. Reaching the lead walker
// clears the stage; spikes, or a plain walker in its way, fail it.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace jiffy {

class ContactFlagProbe;

enum class ApproachingState : int32_t { Walk = 0, Die = 1, Goal = 2, Finished = 3 };

class ApproachingCharacter : public AnimatedActor, public eng::ContactListener2D {
public:
    static constexpr float kSpeed = 1.3f, kDieSeconds = 2.0f, kGoalSeconds = 1.5f;

    StateMachine<ApproachingState> States;
    float StateTimer = 0;
    eng::Handle<ContactFlagProbe> PathProbe;

    ApproachingCharacter() { States.SetStarted(true); }
    static void Fields(eng::FieldList<ApproachingCharacter>& f);
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    void EnterStates();
    void UpdateState(float dt);
    float DirectionToLead() const;
};

}  // namespace jiffy
