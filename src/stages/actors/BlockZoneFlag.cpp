/*
 * Sets the flag at each unpaused physics step and lets the contact messages that follow take it
 * back, so a reading is settled only after that step's contacts.
 */
#include "stages/actors/BlockZoneFlag.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void BlockZoneFlag::OnEnable() {
    step_.Attach(GetWorld(), [this](float dt) { PhysicsStep(dt); });
}

void BlockZoneFlag::OnDisable() {
    step_.Detach();
}

void BlockZoneFlag::PhysicsStep(float) {
    if (!GameManager::IsPaused()) Clear = true;
}

void BlockZoneFlag::OnTriggerStay(eng::Collider& other) {
    if (Counts(other.Object().Name())) Clear = false;
}

}  // namespace jiffy
