/*
 * Maps a value from 0 to 1 to the handle's anchors inside its parent, and maps presses and drags
 * back to a value. Pointer input goes through SetValue, which snaps, stores, moves the handle and
 * then notifies. OnPointerDown decides between grabbing the handle and stepping towards the
 * pointer, and OnDrag acts only after a grab. Fields written directly show up at the next
 * LateUpdate, without a call to onValueChanged.
 */
#include "engine/canvas/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

JIFFY_COMPONENT(Scrollbar)

void Scrollbar::Fields(FieldList<Scrollbar>& f) {
    f("handle", &Scrollbar::handle);
    f.Enum("direction", &Scrollbar::direction,
           {{"leftToRight", ScrollbarDirection::LeftToRight},
            {"rightToLeft", ScrollbarDirection::RightToLeft},
            {"bottomToTop", ScrollbarDirection::BottomToTop},
            {"topToBottom", ScrollbarDirection::TopToBottom}});
    f("value", &Scrollbar::value);
    f("size", &Scrollbar::size);
    f("numberOfSteps", &Scrollbar::numberOfSteps);
    f("interactable", &Scrollbar::interactable);
}

int Scrollbar::Axis() const {
    return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0
                                                                                                        : 1;
}

bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

// Example: 5 steps give n = 4, so 0.3 becomes 1.2, rounds to 1 and returns 0.25.
float Scrollbar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float n = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

float Scrollbar::StepSize() const {
    return numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : std::clamp(size, 0.0f, 1.0f);
}

int Scrollbar::StepIndex() const {
    if (numberOfSteps <= 1) return 0;
    // Rounded, not truncated, because the product may land just below a whole number.
    return static_cast<int>(std::lround(Snap(value) * static_cast<float>(numberOfSteps - 1)));
}

void Scrollbar::SetValue(float v) {
    v = Snap(v);
    if (v == value) return;
    // Stored before the callback runs, so a listener that sets the same value again returns early
    // instead of recursing.
    value = v;
    UpdateVisuals();
    if (onValueChanged) onValueChanged(value);
}

void Scrollbar::SetSize(float s) {
    size = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

// Example: size 0.2 and value 0.5 put the handle at 0.4 to 0.6; at value 0 a reversed bar puts it
// at 0.8 to 1. Only anchors are written, so the handle's sizeDelta and anchoredPosition still
// apply on top.
void Scrollbar::UpdateVisuals() {
    RectTransform* h = handle.Get();
    if (!h) return;
    int axis = Axis();
    float s = std::clamp(size, 0.0f, 1.0f);
    float lo = Snap(value) * (1 - s);
    if (Reversed()) lo = 1 - s - lo;
    glm::vec2 aMin(0), aMax(1);
    aMin[axis] = lo;
    aMax[axis] = lo + s;
    h->anchorMin = aMin;
    h->anchorMax = aMax;
}

bool Scrollbar::CanInteract() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    // Cleared before any early return, so a refused press cannot carry on an earlier drag.
    dragging_ = false;
    RectTransform* h = handle.Get();
    GameObject* areaObject = h ? h->Object().Parent() : nullptr;
    RectTransform* area = areaObject ? areaObject->GetComponent<RectTransform>() : nullptr;
    if (!CanInteract() || !area || e.button != 1) return;
    UpdateVisuals();
    glm::vec2 local;
    if (!area->ScreenToLocal(e.position, local)) return;
    UiRect r = h->Rect();
    // Rect is relative to the handle's pivot; adding the local position brings it into the area's
    // space, where the pointer is.
    UiRect inArea{r.min + glm::vec2(h->GetTransform().LocalPosition()), r.size};
    if (inArea.Contains(local)) {
        dragging_ = true;
        // Keeps the grabbed spot under the pointer, so the handle does not jump its centre there.
        offset_ = local - inArea.Center();
        return;
    }
    int axis = Axis();
    float towards = local[axis] < inArea.Center()[axis] ? -1.0f : 1.0f;
    if (Reversed()) towards = -towards;
    SetValue(value + towards * StepSize());
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    RectTransform* h = handle.Get();
    GameObject* areaObject = h ? h->Object().Parent() : nullptr;
    RectTransform* area = areaObject ? areaObject->GetComponent<RectTransform>() : nullptr;
    if (!dragging_ || !area || !CanInteract()) return;
    glm::vec2 local;
    if (!area->ScreenToLocal(e.position, local)) return;
    int axis = Axis();
    UiRect r = area->Rect();
    float s = std::clamp(size, 0.0f, 1.0f);
    float remaining = r.size[axis] * (1 - s);
    // A handle that fills the area has no travel, and the division below would fail.
    if (remaining <= 0) return;
    // Example: an area from -100 to 100 with size 0.2 leaves 160 of travel. A pointer at 20 with
    // no offset gives 20 + 100 - 20 = 100, hence 0.625.
    float corner = local[axis] - offset_[axis] - r.min[axis] - r.size[axis] * s * 0.5f;
    float v = corner / remaining;
    SetValue(Reversed() ? 1 - v : v);
}

}  // namespace eng
