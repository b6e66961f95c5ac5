/*
 * Reacts to contacts by the other object's name: the sand hazard or an already shattered object
 * makes this actor burst, while other contacts can at most give an effect. Bursting is requested
 * in the callback, entered in Update, and leads through a short timer to Gone, where the object is
 * destroyed. The effect cooldowns live in the stage builder, so actors of the same stage share
 * them and a crowd of contacts does not spawn an effect each.
 */
#include "stages/walkers/ContactBurstActor.h"

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/ShatterableProp.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(ContactBurstActor)

using namespace walkers;

TargetSelectStageBuilder* ContactBurstActor::GetBuilder() {
    return GameManager::Exists() ? GameManager::Instance()->TargetSelectBuilder.Get() : nullptr;
}

void ContactBurstActor::Awake() {
    Body = Object().GetComponent<eng::Rigidbody2D>();
}

void ContactBurstActor::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        if (States.Current() == BurstState::Bursting) {
            if (!GameManager::IsSoundPlaying(kBurstSound)) GameManager::PlaySfx(kBurstSound);
            Timer = kBurstSeconds;
        } else if (States.Current() == BurstState::Gone) {
            GetWorld().Destroy(Object());
        }
    }
    if (States.Current() == BurstState::Bursting) {
        Timer -= GetWorld().GetTime().deltaTime;
        if (Timer <= 0) States.Request(BurstState::Gone);
    }
}

void ContactBurstActor::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const std::string& n = collision.OtherName();
    // Actors of this kind touching each other do nothing.
    if (n == kBurstActorName) return;
    TargetSelectStageBuilder* b = GetBuilder();
    const GameDatabase* db = GameManager::GetGameDatabase();
    // Without a database the default settings supply the threshold, so the speed test still works.
    const float threshold = db ? db->walkerSettings.impactSpeed : WalkerStageSettings{}.impactSpeed;
    const eng::Rigidbody2D* body = Body.Get();
    const float speed = body ? body->Speed() : 0.0f;
    if (n == kHazardNameB) {
        GameManager::PlaySfxIfNotPlaying(kHazardSoundB);
        States.Request(BurstState::Bursting);
        // The cooldown limits only the effect; the sound, the burst and the shattering happen on
        // every such contact.
        if (b && b->EffectCooldownC <= 0) {
            StageEffects::Spawn(kBurstHazardEffect, &collision.OtherObject());
            b->EffectCooldownC += TargetSelectStageBuilder::kEffectCooldownStep;
        }
        if (ShatterableProp* s = collision.OtherObject().GetComponent<ShatterableProp>())
            s->States.Request(ShatterState::Shattered);
        return;
    }
    if (n == kShatteredName) {
        States.Request(BurstState::Bursting);
        return;
    }
    // What follows is effects alone, and these need the builder's cooldowns.
    if (!b) return;
    // Both effects need a speed strictly above the threshold, and each has its own cooldown. A
    // body-less actor counts as having speed 0.
    if (b->EffectCooldownB <= 0 && speed > threshold && HasPrefix(n, kProbeTransparentPrefix)) {
        StageEffects::SpawnAt(kBurstSparkEffect, GetTransform().Position());
        b->EffectCooldownB += TargetSelectStageBuilder::kEffectCooldownStep;
    } else if (b->EffectCooldownA <= 0 && speed > threshold &&
               (n == kLeadWalkerName || n == kWalkerNameA || n == kWalkerNameB)) {
        StageEffects::SpawnAt(kBurstImpactEffect, GetTransform().Position());
        b->EffectCooldownA += TargetSelectStageBuilder::kEffectCooldownStep;
    }
}

}  // namespace jiffy
