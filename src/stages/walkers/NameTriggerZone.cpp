/*
 * Each unpaused fixed step marks the stored name stale, and a contact that counts replaces it and
 * makes it fresh again. LastName outlives the contact, so it means something only together with
 * Stale, as HasFreshPrefixedContact reads it.
 */
#include "stages/walkers/NameTriggerZone.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(NameTriggerZone)

using namespace walkers;

void NameTriggerZone::FixedUpdate() {
    if (!GameManager::IsPaused()) Stale = true;
}

void NameTriggerZone::OnTriggerStay2D(eng::Collider2D& other) {
    const std::string& n = other.Object().Name();
    if (n == kProbeIgnoreName || n == kLeadWalkerName || n == kContactActorPrefix ||
        HasPrefix(n, kPartnerWalkerPrefix))
        return;
    LastName = n;
    Stale = false;
}

bool NameTriggerZone::HasFreshPrefixedContact() const {
    return !Stale && HasPrefix(LastName, kProbeTransparentPrefix);
}

}  // namespace jiffy
