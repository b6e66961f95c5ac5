/*
 * Watches along a ray for a walker and launches a hazard when it sees one, until the stage is
 * decided or the piece is broken. Watch leads to Wait, whose entry fires the shot and starts the
 * interval, and the interval's end leads back to Watch, so each further shot needs a fresh
 * sighting. Update first enters the requested states and then runs the current one. Collisions can
 * only request Broken, which ends with the object's destruction.
 */
#include "stages/walkers/PhysicsSpawnerPiece.h"

#include <cmath>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(PhysicsSpawnerPiece)

using namespace walkers;
using S = SpawnerPieceState;

const std::array<std::string_view, 6> PhysicsSpawnerPiece::WalkerNames = {
    kLeadWalkerName, kApproachingCharacterName, kPartnerWalkerPrefix, kWalkerNameA, kWalkerNameB,
    kWalkerNameC};

void PhysicsSpawnerPiece::Fields(eng::FieldList<PhysicsSpawnerPiece>& f) {
    f("spawnPrefab", &PhysicsSpawnerPiece::SpawnPrefab)("spawnMarker", &PhysicsSpawnerPiece::SpawnMarker);
}

void PhysicsSpawnerPiece::Awake() {
    AnimatedActor::Awake();
    Body = Object().GetComponent<eng::Rigidbody2D>();
    if (eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>(); assets && !SpawnPrefab.empty()) {
        std::string error;
        // The prefab is loaded once and kept for all shots. If loading fails, the piece still
        // watches and plays its spawn sound, but SpawnHazard creates nothing.
        prefab_ = assets->TryLoad<eng::Prefab>(SpawnPrefab, error);
        if (!prefab_) eng::Log::Error("PhysicsSpawnerPiece: prefab \"{}\": {}", SpawnPrefab, error);
    }
    States.Request(S::Watch);
}

void PhysicsSpawnerPiece::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        switch (States.Current()) {
            case S::Watch:
                CrossFade(kStandAnim, 0.5f);
                break;
            case S::Wait: {
                const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
                // Once the stage is cleared or failed, no shot is fired and the piece goes Idle.
                // Idle has no way back to Watch, though a collision can still break the piece.
                if (gm && !gm->StageCleared && !gm->StageFailed) {
                    Timer = kInterval;
                    SpawnHazard();
                } else {
                    States.Request(S::Idle);
                }
                break;
            }
            case S::Broken:
                GameManager::PlaySfx(kPieceBreakSound);
                CrossFade(kBreakAnim, 0.5f);
                StageEffects::SpawnAt(kPieceBreakEffect, GetTransform().Position() - glm::vec3(0, 0, 1));
                break;
            default:
                break;
        }
    }
    switch (States.Current()) {
        case S::Watch: {
            const eng::Rigidbody2D* b = Body.Get();
            // A piece that is still moving does not look for walkers; one without a body counts as
            // resting.
            if ((!b || b->Speed() <= kRestSpeed) && WalkerAhead()) States.Request(S::Wait);
            break;
        }
        case S::Wait:
            Timer -= GetWorld().GetTime().deltaTime;
            if (Timer <= 0) States.Request(S::Watch);
            break;
        case S::Broken:
            if (IsAnimationFinished(0)) GetWorld().Destroy(Object());
            break;
        default:
            break;
    }
}

bool PhysicsSpawnerPiece::WalkerAhead() const {
    eng::Physics2D* physics = eng::Physics2D::Of(GetWorld());
    if (!physics) return false;
    // Unturned (yaw 0) it looks towards -x; any other yaw turns it to +x.
    const glm::vec3 forward = GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
    // At yaw 0 the rotated x axis gives 1, so f is -1; at yaw 180 it gives -1, so f is 1.
    const float f = forward.x > 0.9999f ? -1.0f : 1.0f;
    const glm::vec3 p = GetTransform().Position();
    // The ray starts ahead of the piece and above its origin: an unturned piece at (3, 0) casts
    // from (2.1, 1.2) towards -x for up to 100 units.
    const eng::RaycastHit2D hit = physics->Raycast({p.x + 0.9f * f, p.y + 1.2f}, {f, 0}, 100, kRayMaskAB);
    // Only this one hit is examined, so another object on the ray's layers that is hit instead of
    // a walker hides the walker from view.
    if (!hit) return false;
    const std::string& n = hit.collider->Object().Name();
    for (std::string_view w : WalkerNames)
        if (n == w) return true;
    return false;
}

void PhysicsSpawnerPiece::SpawnHazard() {
    GameManager::PlaySfx(kSpawnSound);
    eng::GameObject* root = GameManager::GetEffectRoot();
    // Shots belong to the effect root where there is one, so that they are not tied to the piece;
    // otherwise they become its children.
    eng::GameObject* dart = prefab_ ? GameObjectUtil::Spawn(prefab_.get(), root ? root : &Object()) : nullptr;
    if (!dart) return;
    // Other components recognise the shot by this name, whatever the prefab is called.
    dart->SetName(std::string(kHazardNameA));
    const eng::GameObject* marker = SpawnMarker.Get();
    dart->GetTransform().SetPosition(marker ? marker->GetTransform().Position() : GetTransform().Position());
    // Taking over the piece's rotation makes a hazard that drifts along its local -x fly the way
    // the piece looks.
    dart->GetTransform().SetRotation(GetTransform().Rotation());
}

void PhysicsSpawnerPiece::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // A piece already breaking ignores contacts, so its break sound and animation are not started
    // again.
    if (States.Current() == S::Broken) return;
    const std::string& n = collision.OtherName();
    if (n == kHazardNameD || n == kHazardNameC) {
        GameManager::PlaySfx(kHazardSoundB);
    } else if (n == kHazardNameB) {
        GameManager::PlaySfxIfNotPlaying(kHazardSoundB);
    } else {
        return;
    }
    States.Request(S::Broken);
}

}  // namespace jiffy
