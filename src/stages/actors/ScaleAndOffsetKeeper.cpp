#include "stages/actors/ScaleAndOffsetKeeper.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {

JIFFY_COMPONENT(ScaleAndOffsetKeeper)

void ScaleAndOffsetKeeper::Start() {
    startScale_ = GetTransform().LocalScale();
    startPosition_ = GetTransform().LocalPosition();
}

void ScaleAndOffsetKeeper::LateUpdate() {
    eng::Transform& t = GetTransform();
    const glm::vec3 s = t.LocalScale();
    const glm::vec3 world = t.LossyScale();
    // A parent squashed flat has no scale to divide by; the next frame with a scale puts it right.
    if (world.x == 0 || world.y == 0 || world.z == 0) return;
    t.SetLocalScale(s / world * startScale_);
    t.SetLocalPosition({((1 - s.x) * 0.5f + 1) * startPosition_.x, ((1 - s.y) * 0.5f + 1) * startPosition_.y,
                        startPosition_.z});
}

}  // namespace jiffy
