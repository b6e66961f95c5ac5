/*
 * Copies the main camera's x and y in LateUpdate and keeps the object's own z, so its depth is
 * preserved; without a main camera it stays where it is.
 */
#include "stages/walkers/FollowMainCameraXY.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(FollowMainCameraXY)

void FollowMainCameraXY::LateUpdate() {
    const eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (!camera) return;
    const glm::vec3 c = camera->GetTransform().Position();
    GetTransform().SetPosition({c.x, c.y, GetTransform().Position().z});
}

}  // namespace jiffy
