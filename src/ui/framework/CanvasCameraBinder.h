#pragma once
// Draws its canvas through the scene rig's interface camera, once the rig exists.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Canvas;
}

namespace jiffy {

class CanvasCameraBinder : public eng::Component {
public:
    static void Fields(eng::FieldList<CanvasCameraBinder>&) {}
    void Start() override;
    void Update() override;

private:
    eng::Handle<eng::Canvas> canvas_;
};

}  // namespace jiffy
