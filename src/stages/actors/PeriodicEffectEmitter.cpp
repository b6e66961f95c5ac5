/*
 * Counts a timer down in unpaused time and spawns an effect under its object each time the timer
 * runs out, first after 0.4 seconds.
 */
#include "stages/actors/PeriodicEffectEmitter.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"

namespace jiffy {

JIFFY_COMPONENT(PeriodicEffectEmitter)

void PeriodicEffectEmitter::Fields(eng::FieldList<PeriodicEffectEmitter>& f) {
    f("variant", &PeriodicEffectEmitter::variant)("interval", &PeriodicEffectEmitter::interval);
}

void PeriodicEffectEmitter::Update() {
    if (GameManager::IsPaused()) return;
    timer_ -= GetWorld().GetTime().deltaTime;
    if (timer_ > 0) return;
    // Adding the interval keeps the overshoot, so the beat does not drift: -0.02 becomes 1.78, not
    // 1.8.
    timer_ += interval;
    // A variant other than 1 gives the first effect, so the index stays inside the table.
    StageEffects::Spawn(kEffects[variant == 1 ? 1 : 0], &Object());
}

}  // namespace jiffy
