#pragma once
// Keeps its canvas's reference resolution at 1920 by the height the screen's aspect asks for, and
// writes it only when that changes, since a new reference relays out the whole canvas.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class CanvasScaler;
}

namespace jiffy {

class CanvasScalerAspectFit : public eng::Component {
public:
    static void Fields(eng::FieldList<CanvasScalerAspectFit>&) {}
    void Start() override;
    void Update() override;

private:
    eng::Handle<eng::CanvasScaler> scaler_;
};

}  // namespace jiffy
