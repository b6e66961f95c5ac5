#pragma once
// Placing interface elements over the world: a world point seen through a camera's view-projection
// to a screen point in target pixels (y up), as the canvas and the pointer use them.
#include <glm/glm.hpp>

namespace eng {

// False when the point lies behind the camera (the screen point is then meaningless).
bool WorldToScreenPoint(const glm::mat4& viewProjection, glm::ivec2 screen, glm::vec3 world, glm::vec2& out);

// From canvas-space drawing to pixels and back: the root canvas's centre lies at the target's centre.
inline glm::vec2 CanvasUnitsToPixels(glm::vec2 canvas, float scale, glm::ivec2 target) {
    return canvas * scale + glm::vec2(target) * 0.5f;
}
inline glm::vec2 PixelsToCanvasUnits(glm::vec2 pixels, float scale, glm::ivec2 target) {
    return (pixels - glm::vec2(target) * 0.5f) / scale;
}

// A point of the canvas plane (z 0 in canvas units) to the element space of `elementToCanvas`:
// the line through the point along the view axis meets the element's plane. False when the element
// is degenerate (scale 0) or seen edge-on.
bool CanvasPointToElement(const glm::mat4& elementToCanvas, glm::vec2 canvasPoint, glm::vec2& local);

// Whether the x-y part of `elementToCanvas` has an area (an element at scale 0 has none).
bool HasArea(const glm::mat4& elementToCanvas);

}  // namespace eng
