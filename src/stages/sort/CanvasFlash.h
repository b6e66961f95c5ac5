#pragma once
// A short interface effect of the sorting stages (a splash at the paint line, a flash as a unit leaves
// or lands): its animator plays it once, and the object removes itself after `seconds`.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class CanvasFlash : public eng::Component {
public:
    float seconds = 0.6f;

    static void Fields(eng::FieldList<CanvasFlash>& f) { f("seconds", &CanvasFlash::seconds); }
    void Update() override;

private:
    float age_ = 0;
};

}  // namespace jiffy
