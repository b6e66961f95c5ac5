#pragma once
// A value from 0 to 1 shown by a handle sliding inside the handle's parent (the sliding area), in a
// given number of steps (0 or 1: continuous). The handle can be dragged; a press on the track beside
// the handle moves the value one step towards the pointer.
#include <functional>

#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

enum class ScrollbarDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Component, public PointerPressHandler, public PointerDragHandler {
public:
    Handle<RectTransform> handle;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float value = 0;
    float size = 0.2f;  // the handle's share of the sliding area, 0..1
    int numberOfSteps = 0;
    bool interactable = true;

    std::function<void(float)> onValueChanged;

    static void Fields(FieldList<Scrollbar>& f);

    float Value() const { return value; }
    // Clamps to 0..1 and snaps to the steps; calls onValueChanged when the value changes.
    void SetValue(float v);
    void SetSize(float s);
    // The amount one click moves: one step, or the handle's size when continuous.
    float StepSize() const;
    int StepIndex() const;  // the current step, 0..numberOfSteps-1 (0 when continuous)

    // Places the handle inside the sliding area for the current value and size.
    void UpdateVisuals();

    void Start() override { UpdateVisuals(); }
    void LateUpdate() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData&) override { dragging_ = false; }
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override;

private:
    int Axis() const;
    bool Reversed() const;
    float Snap(float v) const;
    bool CanInteract() const;

    bool dragging_ = false;
    glm::vec2 offset_{0};
};

}  // namespace eng
