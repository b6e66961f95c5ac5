#pragma once
// A prop (a crate, a plank bridge) that breaks once anything that walks, rolls, burns or falls on
// it touches it, and vanishes after its breaking animation.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "stages/actors/AnimatedActor.h"

namespace jiffy {

enum class BreakState : int32_t { Intact = 0, Breaking = 1 };

class BreakableProp : public AnimatedActor, public eng::ContactListener2D {
public:
    StateMachine<BreakState> States;

    static void Fields(eng::FieldList<BreakableProp>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    static bool Breaks(std::string_view otherName);
};

}  // namespace jiffy
