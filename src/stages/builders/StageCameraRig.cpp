/*
 * Takes a snapshot of its camera's lens and local pose on Awake and writes it back on each Apply,
 * so Awake has to run before other code changes the camera.
 */
#include "stages/builders/StageCameraRig.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {

JIFFY_COMPONENT(StageCameraRig)

void StageCameraRig::Awake() {
    const auto* camera = Object().GetComponent<eng::Camera>();
    if (!camera) return;
    // Local values keep the framing relative to the parent, wherever the stage is placed.
    const eng::Transform& t = GetTransform();
    localPosition_ = t.LocalPosition();
    localRotation_ = t.LocalRotation();
    projection_ = camera->projection;
    fieldOfView_ = camera->fieldOfView;
    orthographicSize_ = camera->orthographicSize;
    taken_ = true;
}

void StageCameraRig::Apply() {
    auto* camera = Object().GetComponent<eng::Camera>();
    // Without a snapshot the member defaults, such as a field of view of 60, would overwrite the
    // camera.
    if (!camera || !taken_) return;
    camera->projection = projection_;
    camera->fieldOfView = fieldOfView_;
    camera->orthographicSize = orthographicSize_;
    eng::Transform& t = GetTransform();
    t.SetLocalPosition(localPosition_);
    t.SetLocalRotation(localRotation_);
}

void StageCameraRig::ApplyAll(eng::GameObject* root) {
    if (!root) return;
    std::vector<StageCameraRig*> rigs;
    root->GetComponentsInChildren(rigs);
    for (StageCameraRig* r : rigs)
        if (r->Object().ActiveInHierarchy()) r->Apply();
}

}  // namespace jiffy
