/*
 * Lets a prop break once when touched: a contact with a listed name only queues a state, and the
 * next unpaused update plays the sound and effect and removes the object. This keeps the
 * destruction out of the physics callback, so the object does not vanish in the middle of contact
 * handling.
 */
#include "stages/walkers/TouchDestructible.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(TouchDestructible)

using namespace walkers;

void TouchDestructible::Awake() {
    Body = Object().GetComponent<eng::Rigidbody2D>();
}

bool TouchDestructible::Breaks(std::string_view n) {
    return HasPrefix(n, kProbeTransparentPrefix) || n == kLeadWalkerName || n == kApproachingCharacterName ||
           n == kPartnerWalkerPrefix || n == kWalkerNameA || n == kWalkerNameB || n == kWalkerNameC ||
           n == kHazardNameC || n == kHazardNameD || n == kHazardNameE || n == kHazardNameF ||
           n == kShatteredName;
}

void TouchDestructible::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // A second contact can arrive before Update takes up the first request. Without the pending
    // check it would queue Breaking again and repeat the sound and effect.
    if (States.Current() != TouchState::Intact || States.HasPending()) return;
    if (Breaks(collision.OtherName())) States.Request(TouchState::Breaking);
}

void TouchDestructible::Update() {
    if (GameManager::IsPaused()) return;
    // Entering Breaking requests Gone, so the loop takes both steps in the same frame.
    while (States.TryAdvance()) {
        if (States.Current() == TouchState::Breaking) {
            GameManager::PlaySfx(kTouchBreakSound);
            StageEffects::SpawnAt(kTouchBreakEffect, GetTransform().Position());
            States.Request(TouchState::Gone);
        } else if (States.Current() == TouchState::Gone) {
            GetWorld().Destroy(Object());
        }
    }
}

}  // namespace jiffy
