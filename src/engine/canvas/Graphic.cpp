#include "engine/canvas/Graphic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Graphic::Fields(FieldList<Graphic>& f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::Rect() const {
    return Object().GetComponent<RectTransform>();
}

UiRect Graphic::LocalRect() const {
    const RectTransform* rt = Rect();
    return rt ? rt->Rect() : UiRect{};
}

}  // namespace eng
