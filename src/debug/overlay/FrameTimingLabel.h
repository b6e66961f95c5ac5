#pragma once
// The frame-timing display's text: the two costs that FrameTimingDisplay keeps, one a line.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Text;
}

namespace jiffy {

class FrameTimingLabel : public eng::Component {
public:
    eng::Handle<eng::Text> text;

    static void Fields(eng::FieldList<FrameTimingLabel>& f);
    void Update() override;
};

}  // namespace jiffy
