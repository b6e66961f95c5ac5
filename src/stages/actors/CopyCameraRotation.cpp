/*
 * Copies the main camera's rotation in the late update; without a main camera the object keeps the
 * rotation it has.
 */
#include "stages/actors/CopyCameraRotation.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(CopyCameraRotation)

void CopyCameraRotation::LateUpdate() {
    if (const eng::Camera* camera = eng::Camera::Main(GetWorld()))
        GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace jiffy
