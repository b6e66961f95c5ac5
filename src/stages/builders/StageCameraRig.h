#pragma once
// The framing a stage was composed with, kept on its camera. The builder first puts the main camera
// on its kind's baseline (`GameServices::SetupStageCamera`); the rig, applied after it, gives the
// camera back the place, tilt and lens its stage was laid out for, so that a setting keeps its look
// and its picks land where its solutions click. Builders that frame the camera to their content (the
// board's columns, the block room) start from here.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class StageCameraRig : public eng::Component {
public:
    // Takes the framing from the camera on its object as the prefab placed it.
    void Awake() override;
    // Puts the camera back on that framing.
    void Apply();
    // Applies every rig under `root` (the spawned stage), inactive ones left out.
    static void ApplyAll(eng::GameObject* root);

private:
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    eng::Projection projection_ = eng::Projection::Perspective;
    float fieldOfView_ = 60;
    float orthographicSize_ = 5;
    bool taken_ = false;
};

}  // namespace jiffy
