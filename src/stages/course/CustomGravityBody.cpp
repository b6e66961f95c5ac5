/*
 * Feeds a body its own gravity through a hook that the 3D physics calls at each step. The hook is
 * added on enable and captures this component, so it has to be removed on disable, before the
 * component goes away.
 */
#include "stages/course/CustomGravityBody.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(CustomGravityBody)

void CustomGravityBody::Fields(eng::FieldList<CustomGravityBody>& f) {
    f("acceleration", &CustomGravityBody::acceleration);
}

void CustomGravityBody::Awake() {
    SetBody(Object().GetComponent<eng::Rigidbody>());
}

void CustomGravityBody::SetBody(eng::Rigidbody* body) {
    body_ = body;
    if (body) body->useGravity = false;
}

void CustomGravityBody::OnEnable() {
    if (eng::Physics3D* physics = eng::Physics3D::Of(GetWorld()))
        stepHook_ = physics->AddStepHook([this](float) { PhysicsStep(); });
}

void CustomGravityBody::OnDisable() {
    if (eng::Physics3D* physics = stepHook_ ? eng::Physics3D::Of(GetWorld()) : nullptr)
        physics->RemoveStepHook(stepHook_);
    // Zero marks that no hook is held, so a second disable removes nothing.
    stepHook_ = 0;
}

void CustomGravityBody::PhysicsStep() {
    if (GameManager::IsPaused()) return;
    ApplyNow();
}

void CustomGravityBody::ApplyNow() {
    // Acceleration mode leaves mass out, so light and heavy bodies fall alike.
    if (eng::Rigidbody* b = body_.Get()) b->AddForce(acceleration, eng::ForceMode::Acceleration);
}

}  // namespace jiffy
