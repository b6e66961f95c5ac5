#pragma once
// A soap bubble: it pops sand it strikes (the sand grain shatters into harmless glass), sparks on
// scenery and bumps walkers when fast enough, and pops itself 0.25 s after striking sand.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Rigidbody2D;
}

namespace jiffy {

class TargetSelectStageBuilder;

enum class BurstState : int32_t { Ready = 0, Bursting = 1, Gone = 2 };

class ContactBurstActor : public eng::Component, public eng::ContactListener2D {
public:
    static constexpr float kBurstSeconds = 0.25f;

    StateMachine<BurstState> States;
    eng::Handle<eng::Rigidbody2D> Body;
    float Timer = 0;

    static void Fields(eng::FieldList<ContactBurstActor>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    static TargetSelectStageBuilder* GetBuilder();
};

}  // namespace jiffy
