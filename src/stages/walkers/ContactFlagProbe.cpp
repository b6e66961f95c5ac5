/*
 * FixedUpdate sets Flag to true and any contact that counts sets it back to false, so true means
 * that nothing was in the way; this relies on the trigger callbacks coming after FixedUpdate in a
 * step.
 */
#include "stages/walkers/ContactFlagProbe.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(ContactFlagProbe)

void ContactFlagProbe::FixedUpdate() {
    if (GameManager::IsPaused()) return;
    Flag = true;
}

void ContactFlagProbe::OnTriggerStay2D(eng::Collider2D& other) {
    const std::string& name = other.Object().Name();
    if (name == walkers::kProbeIgnoreName || walkers::HasPrefix(name, walkers::kProbeTransparentPrefix))
        return;
    Flag = false;
}

}  // namespace jiffy
