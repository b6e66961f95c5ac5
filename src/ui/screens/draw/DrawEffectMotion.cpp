/*
 * Animates one effect panel by setting its scale and its rotation about z from the time since it
 * was enabled. OnEnable sets that time back to 0, so the movement starts over on each showing.
 */
#include "ui/screens/draw/DrawEffectMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(DrawEffectMotion)

void DrawEffectMotion::Fields(eng::FieldList<DrawEffectMotion>& f) {
    f("spin", &DrawEffectMotion::spin)("pulse", &DrawEffectMotion::pulse)("pulseRate",
                                                                          &DrawEffectMotion::pulseRate);
    f("wobble", &DrawEffectMotion::wobble)("wobbleRate", &DrawEffectMotion::wobbleRate)(
        "grow", &DrawEffectMotion::grow);
}

void DrawEffectMotion::Update() {
    time_ += GetWorld().GetTime().deltaTime;
    constexpr float kTau = 6.2831853f;
    // A grow of 0 means full size at once and avoids dividing by zero.
    const float grown = grow > 0 ? std::min(time_ / grow, 1.0f) : 1.0f;
    // Eased out with a little overshoot, as the kit's panels open.
    const float eased = 1 + 2.2f * std::pow(grown - 1, 3.0f) + 1.2f * std::pow(grown - 1, 2.0f);
    const float scale = eased * (1 + pulse * std::sin(time_ * pulseRate * kTau));
    auto& t = Object().GetTransform();
    t.SetLocalScale(glm::vec3(scale, scale, 1));
    const float angle = spin * time_ + wobble * std::sin(time_ * wobbleRate * kTau);
    t.SetLocalEuler(glm::vec3(0, 0, angle));
}

}  // namespace jiffy
