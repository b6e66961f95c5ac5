/*
 * Flies straight ahead until its lifetime runs out or a contact with a listed name ends the
 * flight. Both ways only request Gone; the object is destroyed when a later Update enters that
 * state. Solid collisions and trigger overlaps meet in Strike, which holds the one list of names
 * that stop it.
 */
#include "stages/walkers/DriftingHazard.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(DriftingHazard)

using namespace walkers;

void DriftingHazard::Awake() {
    AnimatedActor::Awake();
    States.Request(DriftState::Drift);
}

void DriftingHazard::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        if (States.Current() == DriftState::Drift) Timer = kLifetime;
        if (States.Current() == DriftState::Gone) GetWorld().Destroy(Object());
    }
    // This also stops the movement in the frame in which Gone was entered, after Destroy has been
    // called.
    if (States.Current() != DriftState::Drift) return;
    const float dt = GetWorld().GetTime().deltaTime;
    Timer -= dt;
    if (Timer <= 0) {
        States.Request(DriftState::Gone);
        return;
    }
    eng::Transform& t = GetTransform();
    // The rotation given at spawn is the flight direction: unturned it moves towards -x, and at
    // 0.02 s a frame it covers 0.08 units.
    t.SetPosition(t.Position() + t.Rotation() * glm::vec3(-kSpeed * dt, 0, 0));
}

void DriftingHazard::Strike(std::string_view n) {
    if (States.Current() != DriftState::Drift) return;
    if (n == kLeadWalkerName || n == kApproachingCharacterName || n == kHazardNameD || n == kHazardNameC ||
        HasPrefix(n, kProbeTransparentPrefix) || HasPrefix(n, kPartnerWalkerPrefix)) {
        GameManager::PlaySfx(kDriftHitSound);
        States.Request(DriftState::Gone);
    }
}

void DriftingHazard::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Strike(collision.OtherName());
}

void DriftingHazard::OnTriggerEnter2D(eng::Collider2D& other) {
    // A dart flies as a kinematic body; its hits on static scenery come as trigger overlaps.
    if (!other.isTrigger) Strike(other.Object().Name());
}

}  // namespace jiffy
