#include "stages/actors/WorldScaleKeeper.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {

JIFFY_COMPONENT(WorldScaleKeeper)

void WorldScaleKeeper::Start() {
    startScale_ = GetTransform().LossyScale();
}

void WorldScaleKeeper::Update() {
    eng::Transform& t = GetTransform();
    const glm::vec3 world = t.LossyScale();
    // A parent squashed flat has no scale to divide by; the next frame with a scale puts it right.
    if (world.x == 0 || world.y == 0 || world.z == 0) return;
    t.SetLocalScale(t.LocalScale() / world * startScale_);
}

}  // namespace jiffy
