/*
 * Contacts refill a timer that physics steps run down, so the sensor stays busy across short gaps
 * between contact messages. Both stand still while the game is paused.
 */
#include "stages/actors/ContactCooldown.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/BlockStageNames.h"

namespace jiffy {

JIFFY_COMPONENT(ContactCooldown)

bool ContactCooldown::Counts(std::string_view name) {
    namespace n = block_names;
    return name == n::kRimWall || name == n::kPost || name == n::kBench || name == n::kHazard ||
           name == n::kGate || n::IsBlockName(name);
}

void ContactCooldown::OnEnable() {
    step_.Attach(GetWorld(), [this](float dt) { PhysicsStep(dt); });
}

void ContactCooldown::OnDisable() {
    step_.Detach();
}

void ContactCooldown::PhysicsStep(float dt) {
    if (GameManager::IsPaused()) return;
    // With steps of 0.02 s the timer runs out about five steps after the last contact; the clamp
    // keeps it from going below 0.
    Timer = std::max(0.0f, Timer - dt);
}

void ContactCooldown::OnTriggerStay(eng::Collider& other) {
    if (GameManager::IsPaused()) return;
    const std::string& name = other.Object().Name();
    if (!Counts(name)) return;
    Timer = kHoldSeconds;
    // Walls, the hazard and the gate leave the last block as it was, and it is kept after the
    // timer runs out.
    if (block_names::IsBlockName(name)) LastBlock = &other.Object();
}

}  // namespace jiffy
