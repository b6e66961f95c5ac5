/*
 * Holds what graphics share: their listed fields, the stepped pixel scale and access to the
 * object's rectangle.
 */
#include "engine/canvas/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Graphic::Fields(FieldList<Graphic>& f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
}

float Graphic::PixelScaleOf(const glm::mat4& m, float canvasScale) {
    float own = glm::length(glm::vec2(m[0]));
    // An own scale of 1.3 becomes 10.4 eighths, rounds to 10 and gives 1.25; the floor keeps tiny
    // elements above zero.
    float stepped = std::max(std::round(own * 8) / 8, 0.125f);
    return canvasScale * stepped;
}

RectTransform* Graphic::Rect() const {
    return Object().GetComponent<RectTransform>();
}

UiRect Graphic::LocalRect() const {
    const RectTransform* rt = Rect();
    return rt ? rt->Rect() : UiRect{};
}

}  // namespace eng
