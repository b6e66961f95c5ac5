#include "stages/actors/NameContactFlagB.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/BlockStageNames.h"

namespace jiffy {

JIFFY_COMPONENT(NameContactFlagB)

void NameContactFlagB::OnEnable() {
    step_.Attach(GetWorld(), [this](float dt) { PhysicsStep(dt); });
}

void NameContactFlagB::OnDisable() {
    step_.Detach();
}

void NameContactFlagB::PhysicsStep(float) {
    if (!GameManager::IsPaused()) Clear = true;
}

void NameContactFlagB::OnTriggerStay(eng::Collider& other) {
    if (block_names::IsBlockName(other.Object().Name())) Clear = false;
}

}  // namespace jiffy
