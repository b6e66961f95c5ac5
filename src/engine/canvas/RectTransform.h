#pragma once
// Places an interface element inside its parent's rectangle: anchors (a span of the parent, 0..1), a
// pivot, an anchored position (the pivot's offset from the anchors' reference point) and a size delta
// (the size beyond the anchors' span). The layout pass writes the resulting local position into the
// object's transform; a position written straight into the transform is taken as a new anchored
// position, so code and animation may move an element either way.
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "engine/canvas/UiRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

// The interface components of one object, as GetComponent would find them (the first of each type
// that is not being destroyed), and all its graphics in component order (enabled or not).
struct ElementParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    std::vector<Graphic*> graphics;

    static void Find(const GameObject& object, ElementParts& out);
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    static void Fields(FieldList<RectTransform>& f);

    // The element's rectangle in its own space, relative to its pivot; follows the parent's size.
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().size; }
    // Sets sizeDelta so that the rectangle gets this size with the current anchors.
    void SetSize(glm::vec2 size);
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors spanning the whole parent and no size delta or offset.
    void Stretch();

    // The rectangle of whatever this element is laid out in: the parent element or the canvas.
    UiRect ParentRect() const;
    // Writes the local position for the given parent rectangle (the canvas's layout pass calls it).
    void ApplyLayout(const UiRect& parentRect);
    // Lays out this element and its ancestors, top down, so that queries see this frame's state.
    void ApplyLayoutChain();

    // The components beside this one, looked up again only once the tree has changed: the canvas's
    // walks ask for them on every element several times a frame.
    const ElementParts& Parts() const;

    // The root canvas this element is drawn by, or null outside a canvas.
    Canvas* RootCanvas() const;
    // From this element's space to the root canvas's space (canvas units, origin at its centre).
    glm::mat4 CanvasMatrix() const;
    // Corners in root canvas units: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> CanvasCorners();

    // A screen point (target pixels, y up) to a point of this element's space relative to its pivot;
    // false when the element is degenerate (scale 0) or outside a canvas.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local);
    // A world point seen through `viewProjection` to this element's space; false behind the camera.
    bool WorldToLocal(const glm::mat4& viewProjection, glm::vec3 world, glm::vec2& local);

private:
    glm::vec2 lastWritten_{0};
    glm::vec2 lastReference_{0};
    bool written_ = false;
    mutable ElementParts parts_;
    mutable unsigned long long partsVersion_ = 0;
};

}  // namespace eng
