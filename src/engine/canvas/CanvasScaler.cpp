/*
 * Computes the pixels per canvas unit from the reference resolution.
 */
#include "engine/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace eng {

JIFFY_COMPONENT(CanvasScaler)

void CanvasScaler::Fields(FieldList<CanvasScaler>& f) {
    f("referenceResolution", &CanvasScaler::referenceResolution);
    f("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(glm::ivec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes it geometric: 3840x1080 against 1920x1080 gives 1 by width and 0
    // by height, so a match of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace eng
