/*
 * Converts points between world, screen and element space for placing and hitting interface
 * elements.
 */
#include "engine/canvas/CanvasPlacement.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kDegenerate = 1e-8f;
}

bool WorldToScreenPoint(const glm::mat4& viewProjection, glm::ivec2 screen, glm::vec3 world, glm::vec2& out) {
    glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    // On or behind the camera's plane the division would fail or mirror the point; `out` is left
    // untouched.
    if (clip.w <= 0) return false;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // From -1..1 to pixels: 0 lands on 960 of a 1920 wide screen.
    out = (ndc * 0.5f + 0.5f) * glm::vec2(screen);
    return true;
}

bool HasArea(const glm::mat4& m) {
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    return std::abs(det) > kDegenerate;
}

bool CanvasPointToElement(const glm::mat4& elementToCanvas, glm::vec2 canvasPoint, glm::vec2& local) {
    if (std::abs(glm::determinant(elementToCanvas)) < kDegenerate) {
        // Flat in z (scale z 0) is still fine when the x-y part has an area: solve in 2D.
        if (!HasArea(elementToCanvas)) return false;
        glm::mat2 m{glm::vec2(elementToCanvas[0]), glm::vec2(elementToCanvas[1])};
        local = glm::inverse(m) * (canvasPoint - glm::vec2(elementToCanvas[3]));
        return true;
    }
    // Point and view axis are both taken into element space, the axis with w 0 so that translation
    // does not move it; `t` is where that line crosses z 0.
    glm::mat4 inv = glm::inverse(elementToCanvas);
    glm::vec3 origin = glm::vec3(inv * glm::vec4(canvasPoint, 0, 1));
    glm::vec3 dir = glm::vec3(inv * glm::vec4(0, 0, 1, 0));
    if (std::abs(dir.z) < kDegenerate) return false;
    float t = -origin.z / dir.z;
    local = glm::vec2(origin + dir * t);
    return true;
}

}  // namespace eng
