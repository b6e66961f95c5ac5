#pragma once
// A friend: the goal of the walking lead walker. It stands, glowing in its own colour, and is
// knocked out by sand or a boulder, after which it vanishes.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Rigidbody2D;
}

namespace jiffy {

enum class ContactActorState : int32_t { Standing = 0, Hit = 1 };

class AnimatedContactActor : public AnimatedActor, public eng::ContactListener2D {
public:
    StateMachine<ContactActorState> States;
    eng::Handle<eng::Rigidbody2D> Body;

    static void Fields(eng::FieldList<AnimatedContactActor>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace jiffy
