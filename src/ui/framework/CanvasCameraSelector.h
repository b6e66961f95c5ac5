#pragma once
// Draws its canvas through one of the scene rig's cameras, once the rig exists: index 0, 1 or 2 picks
// that camera; any other index leaves the canvas's camera as it is.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Canvas;
class GameObject;
}  // namespace eng

namespace jiffy {

class CanvasCameraSelector : public eng::Component {
public:
    int cameraIndex = 0;
    static void Fields(eng::FieldList<CanvasCameraSelector>& f) {
        f("cameraIndex", &CanvasCameraSelector::cameraIndex);
    }
    void Start() override;
    void Update() override;

    // Puts `canvas` in camera mode behind the camera on `cameraObject` (nothing without one).
    static void Bind(eng::Canvas* canvas, eng::GameObject* cameraObject);

private:
    eng::Handle<eng::Canvas> canvas_;
};

}  // namespace jiffy
