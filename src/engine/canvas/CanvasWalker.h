#pragma once
// Walks the tree of one drawing source in drawing order: lays out every element, carries group alpha,
// pointer blocking and mask clips down the tree, and either turns the graphics into batches or finds
// the topmost graphic under a point. Nested canvases that draw themselves are passed over.
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/RenderTypes.h"

namespace eng {

class Canvas;
class Graphic;

class CanvasWalker {
public:
    static void Layout(Canvas& source, glm::ivec2 target);
    static void Draw(Canvas& source, glm::ivec2 target, std::vector<Batch2D>& out);
    // `point` in target pixels, y up; null when nothing of this source is hit.
    static Graphic* Pick(Canvas& source, glm::ivec2 target, glm::vec2 point);
};

}  // namespace eng
