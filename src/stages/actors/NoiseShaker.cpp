/*
 * While the timer is above 0, Update counts it down and gives the target a new rotation. The frame
 * in which it runs out writes the unrotated pose once, and later frames leave the target alone.
 */
#include "stages/actors/NoiseShaker.h"

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Noise.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(NoiseShaker)

void NoiseShaker::Update() {
    if (Timer <= 0 || GameManager::IsPaused()) return;
    const eng::Time& time = GetWorld().GetTime();
    eng::GameObject* target = Target.Get();
    Timer -= time.deltaTime;
    if (Timer <= 0) {
        Timer = 0;
        if (target) target->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        return;
    }
    // A sample of 0.75 gives 0.25 * 40 = 10 degrees and one of 0.25 gives -10, the same angle
    // about x and z.
    const float a = (eng::PerlinNoise(kRate * static_cast<float>(time.time), 0) - 0.5f) * kDegrees;
    if (target) target->GetTransform().SetLocalEuler({a, 0, a});
}

}  // namespace jiffy
