/*
 * Scales the design height by the screen's aspect; a width of zero or less yields 1080, which also
 * avoids dividing by zero.
 */
#include "ui/framework/CanvasFit.h"

#include <cmath>

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/World.h"

namespace jiffy {

float CanvasFit::ReferenceHeight(int width, int height) {
    if (width <= 0) return kDesignHeight;
    // Fractions round up: 1366 x 768 gives 13271040 / 12294 = 1079.47, so 1080.
    return std::trunc(
        std::ceil(static_cast<float>(16 * height) * kDesignHeight / static_cast<float>(9 * width)));
}

glm::ivec2 CanvasFit::ScreenOf(const eng::World& world) {
    if (const auto* canvas = world.Service<eng::CanvasSystem>()) return canvas->ScreenSize();
    return {kDesignWidth, static_cast<int>(kDesignHeight)};
}

}  // namespace jiffy
