/*
 * In LateUpdate the object is turned towards a point worked out from the main camera's position;
 * without a main camera it keeps its rotation.
 */
#include "stages/actors/MirrorLookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(MirrorLookAtCamera)

void MirrorLookAtCamera::LateUpdate() {
    const eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (!camera) return;
    eng::Transform& t = GetTransform();
    const glm::vec3 own = t.Position();
    const glm::vec3 eye = camera->GetTransform().Position();
    // From (3, 1, 0) with the eye at (0, 5, -10) it looks at (3, -3, 10).
    t.LookAt({own.x, 2 * own.y - eye.y, 2 * own.z - eye.z});
}

}  // namespace jiffy
