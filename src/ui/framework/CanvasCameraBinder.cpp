/*
 * Looks the canvas up once in Start, then binds it again on every Update, so a rig that appears
 * later, or a replaced camera, is picked up without any notification.
 */
#include "ui/framework/CanvasCameraBinder.h"

#include "core/app/SceneAnchors.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/CanvasCameraSelector.h"

namespace jiffy {

void CanvasCameraBinder::Start() {
    canvas_ = Object().GetComponent<eng::Canvas>();
    Update();
}

void CanvasCameraBinder::Update() {
    if (!SceneAnchors::Exists()) return;
    CanvasCameraSelector::Bind(canvas_.Get(), SceneAnchors::Instance()->canvasCamera.Get());
}

JIFFY_COMPONENT(CanvasCameraBinder)

}  // namespace jiffy
