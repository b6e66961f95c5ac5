/*
 * Runs a two-state actor in which Awake and the collision callback only request states, while
 * Update enters them and starts the matching animation and effect. The object's name chooses
 * between the effect variants, so it has to be set before Awake for the start effect and before
 * the hit for the hit effect.
 */
#include "stages/walkers/AnimatedContactActor.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(AnimatedContactActor)

using namespace walkers;

void AnimatedContactActor::Awake() {
    AnimatedActor::Awake();
    Body = Object().GetComponent<eng::Rigidbody2D>();
    const std::string& n = Object().Name();
    StageEffects::Spawn(n == kContactActorNameB   ? kContactActorStartEffectB
                        : n == kContactActorNameA ? kContactActorStartEffectA
                                                  : kContactActorStartEffect,
                        &Object());
    States.Request(ContactActorState::Standing);
}

void AnimatedContactActor::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        if (States.Current() == ContactActorState::Standing) {
            CrossFade(kStandAnim, 0.5f);
        } else {
            CrossFade(kPickedAnim, 0.5f);
            const std::string& n = Object().Name();
            // The hit effect is placed at the actor's position and not attached to the actor as
            // the start effect is, since the actor is destroyed when its animation ends.
            StageEffects::SpawnAt(n == kContactActorNameB   ? kContactActorHitEffectB
                                  : n == kContactActorNameA ? kContactActorHitEffectA
                                                            : kContactActorHitEffect,
                                  GetTransform().Position());
        }
    }
    if (States.Current() == ContactActorState::Hit && IsAnimationFinished(0)) GetWorld().Destroy(Object());
}

void AnimatedContactActor::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Once Hit has been entered, further contacts neither play the sound nor request the state
    // again.
    if (States.Current() != ContactActorState::Standing) return;
    const std::string& n = collision.OtherName();
    if (n == kHazardNameB || n == kHazardNameC) {
        GameManager::PlaySfxIfNotPlaying(kHazardSoundB);
        States.Request(ContactActorState::Hit);
    }
}

}  // namespace jiffy
