/*
 * Everything visible is computed from the elapsed share of the duration, so no frame builds on the
 * scale or alpha of the one before. The last frame is applied before the object is destroyed.
 */
#include "ui/screens/PopBurst.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

void PopBurst::Fields(eng::FieldList<PopBurst>& f) {
    f("seconds", &PopBurst::seconds)("fromScale", &PopBurst::fromScale)("toScale", &PopBurst::toScale)(
        "turnDegrees", &PopBurst::turnDegrees);
}

void PopBurst::Update() {
    elapsed_ += GetWorld().GetTime().deltaTime;
    Apply();
    if (elapsed_ >= seconds) GetWorld().Destroy(Object());
}

void PopBurst::Apply() {
    // A duration of zero or less counts as finished, which also avoids the division.
    const float t = std::clamp(seconds > 0 ? elapsed_ / seconds : 1.0f, 0.0f, 1.0f);
    // Swell over the first third with a little overshoot (ease-out-back), then hold and fade.
    const float a = std::min(1.0f, t * 3);
    // With the default scales the size starts at 0.3, peaks near 1.345 when a is about 0.58, and
    // settles at 1.25 when a reaches 1.
    constexpr float kBack = 1.70158f;
    const float ease = 1 + (kBack + 1) * std::pow(a - 1, 3.0f) + kBack * std::pow(a - 1, 2.0f);
    const float s = fromScale + (toScale - fromScale) * ease;
    GetTransform().SetLocalScale({s, s, 1});
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(turnDegrees * t), glm::vec3(0, 0, 1)));
    if (auto* group = Object().GetComponent<eng::CanvasGroup>())
        group->alpha = t < 0.55f ? 1 : 1 - (t - 0.55f) / 0.45f;
}

JIFFY_COMPONENT(PopBurst)

}  // namespace jiffy
