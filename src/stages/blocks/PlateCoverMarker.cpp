/*
 * Shows the covered object while the sensor reports a block and pulses its width, restarting the
 * pulse each time it appears.
 */
#include "stages/blocks/PlateCoverMarker.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/NameContactFlag.h"

namespace jiffy {

JIFFY_COMPONENT(PlateCoverMarker)

bool PlateCoverMarker::IsCovered() const {
    const NameContactFlag* s = Sensor.Get();
    return s && !s->Clear;
}

void PlateCoverMarker::Update() {
    eng::GameObject* covered = Covered.Get();
    if (!covered || GameManager::IsPaused()) return;
    const bool on = IsCovered();
    if (covered->ActiveSelf() != on) {
        covered->SetActive(on);
        time_ = 0;
    }
    if (!on) return;
    time_ += GetWorld().GetTime().deltaTime;
    const float wave = std::sin(time_ / kPulseSeconds * glm::two_pi<float>());
    // Swings between 0.94 and 1.06 with the height left alone; 0.3 seconds in, a quarter of the
    // 1.2 second pulse, it is at 1.06.
    covered->GetTransform().SetLocalScale(glm::vec3(1 + kPulseScale * wave, 1, 1 + kPulseScale * wave));
}

}  // namespace jiffy
