/*
 * Holds a prop in its intact state until a contact with a listed name requests the break, which
 * Update then carries out with sound, animation and effect. The object is destroyed only when the
 * breaking animation has finished.
 */
#include "stages/walkers/BreakableProp.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(BreakableProp)

using namespace walkers;

void BreakableProp::Awake() {
    AnimatedActor::Awake();
    States.Request(BreakState::Intact);
}

void BreakableProp::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        if (States.Current() == BreakState::Intact) {
            CrossFade(kStandAnim, 0.5f);
        } else {
            GameManager::PlaySfx(kBreakSound);
            CrossFade(kBreakAnim, 0.5f);
            StageEffects::SpawnAt(kBreakEffect, GetTransform().Position());
        }
    }
    if (States.Current() == BreakState::Breaking && IsAnimationFinished(0)) GetWorld().Destroy(Object());
}

// Only the contact actors are matched by prefix; the other names, the partner walker's among them,
// must match in full.
bool BreakableProp::Breaks(std::string_view n) {
    return n == kHazardNameB || HasPrefix(n, kContactActorPrefix) || n == kHazardNameD ||
           n == kLeadWalkerName || n == kApproachingCharacterName || n == kPartnerWalkerPrefix ||
           n == kWalkerNameA || n == kWalkerNameB || n == kWalkerNameC || n == kHazardNameF ||
           n == kHazardNameA || n == kHazardNameE || n == kHazardNameC;
}

void BreakableProp::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // A pending request blocks contacts too. Several contacts before the next Update therefore
    // request one break, and a contact that comes before Awake's Intact request has been entered
    // is ignored.
    if (States.Current() != BreakState::Intact || States.HasPending()) return;
    const std::string& n = collision.OtherName();
    if (!Breaks(n)) return;
    if (n == kHazardNameB) GameManager::PlaySfxIfNotPlaying(kHazardSoundB);
    States.Request(BreakState::Breaking);
}

}  // namespace jiffy
