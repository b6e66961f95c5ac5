/*
 * Registers a step hook with a world's physics and keeps its id for the removal; an id of 0 means
 * that nothing is attached.
 */
#include "stages/actors/PhysicsStepLink.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/scene/World.h"

namespace jiffy {

void PhysicsStepLink::Attach(eng::World& world, std::function<void(float dt)> step) {
    // There is room for one id, so an earlier hook is removed before its id is overwritten.
    Detach();
    if (eng::Physics3D* physics = eng::Physics3D::Of(world)) {
        world_ = &world;
        id_ = physics->AddStepHook(std::move(step));
    }
}

void PhysicsStepLink::Detach() {
    if (id_ == 0) return;
    // The world is held by a plain pointer and must outlive the attachment.
    if (eng::Physics3D* physics = world_ ? eng::Physics3D::Of(*world_) : nullptr)
        physics->RemoveStepHook(id_);
    id_ = 0;
    world_ = nullptr;
}

}  // namespace jiffy
