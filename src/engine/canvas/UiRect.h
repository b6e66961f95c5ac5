#pragma once
// An axis-aligned rectangle in some 2D space of the interface (an element's local space, canvas units
// or target pixels): a lower-left corner and a size.
#include <glm/glm.hpp>

#include <algorithm>

namespace eng {

struct UiRect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Empty() const { return size.x <= 0 || size.y <= 0; }
    // A point given in 0..1 across the rectangle.
    glm::vec2 Point(glm::vec2 normalized) const { return min + normalized * size; }

    static UiRect FromCorners(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        glm::vec2 lo = glm::max(a.min, b.min);
        glm::vec2 hi = glm::min(a.Max(), b.Max());
        return {lo, glm::max(hi - lo, glm::vec2(0))};
    }
};

}  // namespace eng
