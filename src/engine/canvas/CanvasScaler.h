#pragma once
// How a root canvas maps its units to pixels: its reference resolution, matched by width (0), by
// height (1) or in between (geometric blend, as one expects of a zoom). Without one a canvas is 1920
// units wide.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;

    static void Fields(FieldList<CanvasScaler>& f);
    float ScaleFactor(glm::ivec2 screen) const;
};

}  // namespace eng
