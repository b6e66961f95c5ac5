/*
 * Contact callbacks only request the picked state; the next unpaused Update enters it, renames the
 * prop, switches its collider off and plays the picked animation and effect.
 */
#include "stages/walkers/PickupProp.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(PickupProp)

using namespace walkers;

void PickupProp::Awake() {
    AnimatedActor::Awake();
    Collider = Object().GetComponent<eng::Collider2D>();
    States.Request(PickupState::Waiting);
}

void PickupProp::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        if (States.Current() == PickupState::Waiting) {
            CrossFade(kStandAnim, 0.5f);
        } else {
            Object().SetName(std::string(kPickedPropName));
            if (eng::Collider2D* c = Collider.Get()) c->SetEnabled(false);
            CrossFade(kPickedAnim, 0.5f);
            StageEffects::SpawnAt(kPickupEffect, GetTransform().Position());
        }
    }
}

void PickupProp::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Several grains can hit before Update enters the requested state, so a pending request blocks
    // as well. Contacts before the first Update are ignored for the same reason, as Waiting is
    // then still pending.
    if (States.Current() != PickupState::Waiting || States.HasPending()) return;
    if (collision.OtherName() != kHazardNameB) return;
    GameManager::PlaySfxIfNotPlaying(kHazardSoundB);
    States.Request(PickupState::Picked);
}

}  // namespace jiffy
