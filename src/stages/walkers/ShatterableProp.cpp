/*
 * Spreads breakage from grain to grain through object names. Contact callbacks request the
 * shattered state, and Update then renames the grain, so its neighbours read the new name in later
 * contacts and request the same. No name changes inside a callback, which holds the spread to one
 * layer of touching grains per round of updates. Hard hits on scenery take a separate path that
 * spawns a spark under a cooldown held by the stage builder.
 */
#include "stages/walkers/ShatterableProp.h"

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/ContactBurstActor.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(ShatterableProp)

using namespace walkers;

void ShatterableProp::Fields(eng::FieldList<ShatterableProp>& f) {
    f("brokenSprite", &ShatterableProp::BrokenSprite)("brokenColor", &ShatterableProp::BrokenColor);
}

void ShatterableProp::Awake() {
    Body = Object().GetComponent<eng::Rigidbody2D>();
    Sprite = Object().GetComponent<eng::SpriteRenderer>();
    mesh_ = Object().GetComponentInChildren<eng::MeshRenderer>();
}

void ShatterableProp::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        switch (States.Current()) {
            case ShatterState::Shattered:
                // The name is the flag both contact callbacks test, so from here on this grain
                // ignores its own contacts and breaks the grains it touches.
                Object().SetName(std::string(kShatteredName));
                if (eng::SpriteRenderer* s = Sprite.Get()) {
                    // An empty BrokenSprite keeps the texture, and only the colour changes.
                    if (!BrokenSprite.empty()) s->texture = BrokenSprite;
                    s->color = BrokenColor;
                }
                if (eng::MeshRenderer* m = mesh_.Get()) m->tint = BrokenColor;
                Object().SetLayer(kRayLayerA);
                break;
            case ShatterState::Remove:
                States.Request(ShatterState::Gone);
                break;
            case ShatterState::Gone:
                GetWorld().Destroy(Object());
                break;
            default:
                break;
        }
    }
}

void ShatterableProp::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (Object().Name() == kShatteredName) return;
    const std::string& n = collision.OtherName();
    // Contacts with grains that still carry the sand name end here, so a pile neither sparks nor
    // breaks on its own.
    if (n == kHazardNameB) return;
    if (n == kBurstActorName) {
        if (ContactBurstActor* b = collision.OtherObject().GetComponent<ContactBurstActor>())
            b->States.Request(BurstState::Bursting);
        States.Request(ShatterState::Shattered);
        return;
    }
    if (n == kShatteredName) {
        States.Request(ShatterState::Shattered);
        return;
    }
    TargetSelectStageBuilder* b = ContactBurstActor::GetBuilder();
    // EffectCooldownD is shared between grains through the builder, so one spark silences the
    // others until it has been counted down.
    if (!b || b->EffectCooldownD > 0) return;
    const GameDatabase* db = GameManager::GetGameDatabase();
    const float threshold = db ? db->walkerSettings.impactSpeed : WalkerStageSettings{}.impactSpeed;
    const eng::Rigidbody2D* body = Body.Get();
    if (!body || body->Speed() <= threshold || !HasPrefix(n, kProbeTransparentPrefix)) return;
    StageEffects::SpawnAt(kSparkEffect, GetTransform().Position());
    b->EffectCooldownD += TargetSelectStageBuilder::kEffectCooldownStep;
}

void ShatterableProp::OnCollisionStay2D(const eng::Collision2D& collision) {
    // Grains already resting against each other never meet again: the spread of the breakage must
    // also pass along contacts that began before a neighbour shattered.
    if (Object().Name() != kShatteredName && collision.OtherName() == kShatteredName)
        States.Request(ShatterState::Shattered);
}

}  // namespace jiffy
