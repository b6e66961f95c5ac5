#pragma once
// The standing lead walker: it stays where the stage put it, falls when its floor goes, and reaches
// its goal (clearing the stage) once every partner-seeking walker of the stage has been removed. A
// hazard or a catching walker kills it, and the stage fails.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "stages/walkers/WalkerCharacterBase.h"
#include "stages/walkers/WalkerState.h"

namespace jiffy {

class WalkerCharacterA : public WalkerCharacterBase, public eng::ContactListener2D {
public:
    static constexpr float kShortHold = 0.65f, kLongHold = 1.1f, kDieSeconds = 2.0f, kGoalSeconds = 1.6f;

    StateMachine<WalkerState> States;

    static void Fields(eng::FieldList<WalkerCharacterA>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    void EnterStates();
    void UpdateState(float dt);
};

// The contact handling both lead walkers share: a hazard's effect and death, or a catch. Returns
// true when it requested a state.
bool HandleLeadContact(WalkerCharacterBase& self, StateMachine<WalkerState>& states,
                       const eng::Collision2D& collision);
// The per-frame steps of states 3 to 6, shared by both lead walkers; `shortEffect` and
// `longEffect` are the catch effects of states 3 and 4.
void UpdateLeadEnding(WalkerCharacterBase& self, StateMachine<WalkerState>& states, float dt,
                      std::string_view shortEffect, std::string_view longEffect);
// The entry steps of states 1 to 7; `longHold` is the hold of state 4.
void EnterLeadState(WalkerCharacterBase& self, StateMachine<WalkerState>& states, WalkerState state,
                    float longHold);
// The fall and landing steps.
void UpdateLeadFall(WalkerCharacterBase& self, StateMachine<WalkerState>& states);

}  // namespace jiffy
