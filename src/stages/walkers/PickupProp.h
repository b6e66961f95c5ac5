#pragma once
// A prop the sand carries off: touched by sand it is picked up, takes the picked name, stops
// colliding and stays behind, inert.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Collider2D;
}

namespace jiffy {

enum class PickupState : int32_t { Waiting = 0, Picked = 1 };

class PickupProp : public AnimatedActor, public eng::ContactListener2D {
public:
    StateMachine<PickupState> States;
    eng::Handle<eng::Collider2D> Collider;

    static void Fields(eng::FieldList<PickupProp>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace jiffy
