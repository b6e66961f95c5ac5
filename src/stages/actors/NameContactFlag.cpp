#include "stages/actors/NameContactFlag.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/BlockStageNames.h"

namespace jiffy {

JIFFY_COMPONENT(NameContactFlag)

void NameContactFlag::OnEnable() {
    step_.Attach(GetWorld(), [this](float dt) { PhysicsStep(dt); });
}

void NameContactFlag::OnDisable() {
    step_.Detach();
}

void NameContactFlag::PhysicsStep(float) {
    if (!GameManager::IsPaused()) Clear = true;
}

bool NameContactFlag::IsClear() const {
    if (!Clear) return false;
    for (const auto& p : Parts)
        if (const NameContactFlag* f = p.Get(); f && !f->Clear) return false;
    return true;
}

void NameContactFlag::OnTriggerStay(eng::Collider& other) {
    const std::string& name = other.Object().Name();
    if (name == block_names::kFlagExempt) return;
    if (block_names::IsBlockName(name)) Clear = false;
}

}  // namespace jiffy
