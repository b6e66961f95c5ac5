#pragma once
// What a component implements to hear the pointer. The canvas system sends each event to the nearest
// object, from the one under the pointer up through its ancestors, that has a component implementing
// the matching interface, and then to every such component of that object.
#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace eng {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0};       // target pixels, y up
    glm::vec2 delta{0};          // since the last event
    glm::vec2 pressPosition{0};  // where the button went down
    int button = 1;              // 1 left (and touch), 2 middle, 3 right
    Handle<GameObject> hit;      // the object under the pointer (an interface object or a collider's)
    bool overInterface = false;  // the hit is an interface object, not a collider
};

class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
};

// Click: down and up on the same object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData&) = 0;
};

// Drag: the pointer moved further than the drag threshold while pressed; the object that took the
// press's drag gets every move until the button is released.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace eng
