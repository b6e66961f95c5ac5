/*
 * Bind is the step shared with CanvasCameraBinder; this component runs it on every Update with the
 * rig camera that cameraIndex picks, so a changed index or a late rig takes effect by itself.
 */
#include "ui/framework/CanvasCameraSelector.h"

#include "core/app/SceneAnchors.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void CanvasCameraSelector::Bind(eng::Canvas* canvas, eng::GameObject* cameraObject) {
    if (!canvas) return;
    // The mode is set before the camera is looked up, so without a camera the canvas still changes
    // mode.
    canvas->mode = eng::CanvasMode::Camera;
    if (eng::Camera* camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr)
        canvas->SetWorldCamera(camera);
}

void CanvasCameraSelector::Start() {
    canvas_ = Object().GetComponent<eng::Canvas>();
    Update();
}

void CanvasCameraSelector::Update() {
    if (!SceneAnchors::Exists() || !canvas_) return;
    SceneAnchors* rig = SceneAnchors::Instance();
    eng::Handle<eng::GameObject>* cameras[3] = {&rig->camera0, &rig->camera1, &rig->camera2};
    // This test also guards the array access below: an index of 3 never reaches it.
    if (cameraIndex < 0 || cameraIndex > 2) {
        canvas_.Get()->mode = eng::CanvasMode::Camera;
        return;
    }
    Bind(canvas_.Get(), cameras[cameraIndex]->Get());
}

JIFFY_COMPONENT(CanvasCameraSelector)

}  // namespace jiffy
