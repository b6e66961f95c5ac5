/*
 * Adds up frame time and destroys its own object once the age reaches seconds.
 */
#include "stages/walkers/StageStartBanner.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(StageStartBanner)

void StageStartBanner::Fields(eng::FieldList<StageStartBanner>& f) {
    f("seconds", &StageStartBanner::seconds);
}

void StageStartBanner::Update() {
    age_ += GetWorld().GetTime().deltaTime;
    // With seconds at zero or below this happens on the first Update.
    if (age_ >= seconds) GetWorld().Destroy(Object());
}

}  // namespace jiffy
