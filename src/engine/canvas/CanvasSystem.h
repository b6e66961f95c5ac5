#pragma once
// The interface's service for one world: the screen size every canvas lays out for, the list of
// drawing sources in drawing order, picking of the topmost interface object under a screen point
// (falling back to world pickers, such as collider casts, when none is hit), and the dispatch of
// pointer events to the components that listen for them.
//
// The host makes one per world, and each frame: SetScreenSize with the target's size, HandleInput with
// the frame's mouse and touch events, and SyncDrawSources with the renderer before it draws.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/canvas/PointerEvents.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class Canvas;
class CanvasDrawSource;
class GameObject;
class Graphic;
class World;

struct PickResult {
    GameObject* object = nullptr;  // null: nothing was hit
    Graphic* graphic = nullptr;    // set for interface hits
    Canvas* canvas = nullptr;      // the drawing source of the hit graphic
    bool overInterface = false;
};

class CanvasSystem : public WorldSystem {
public:
    static constexpr float kDragThreshold = 10;  // pixels

    // Registers itself with the world as a system and as its CanvasSystem service.
    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // The system of a world, or null when it has none.
    static CanvasSystem* Of(const World& world);

    void SetScreenSize(glm::ivec2 size) { screen_ = size; }
    glm::ivec2 ScreenSize() const { return screen_; }

    // Active drawing sources (root canvases and nested canvases that override sorting) in drawing
    // order: lowest sort order first; among equals, camera canvases farther plane first, else the
    // hierarchy's order. The renderer draws screen canvases in this order after every camera.
    std::vector<Canvas*> DrawSources() const;

    // The topmost raycast-target graphic under `screen` (pixels, y up): overlay canvases above camera
    // canvases, higher sort order above lower, later in the hierarchy above earlier. Masks, groups that
    // do not block the pointer and elements at scale 0 are passed over. With no interface hit the world
    // pickers are asked in the order they were added.
    PickResult Pick(glm::vec2 screen) const;

    // Keeps a renderer's list of sources equal to DrawSources(), in that order: when the list has
    // changed since the last call, every source registered before is removed and the new list added.
    // The host calls it once a frame before drawing, so that no destroyed canvas is ever drawn.
    using SourceCallback = std::function<void(CanvasDrawSource*)>;
    void SyncDrawSources(const SourceCallback& add, const SourceCallback& remove);
    PickResult PickInterface(glm::vec2 screen) const;

    // Something that finds a world object under a screen point (2D or 3D colliders).
    using WorldPicker = std::function<GameObject*(glm::vec2 screen)>;
    int AddWorldPicker(WorldPicker picker);  // returns an id for RemoveWorldPicker
    void RemoveWorldPicker(int id);

    // --- pointer dispatch; positions in target pixels, y up
    void PointerMove(glm::vec2 position);
    void PointerDown(glm::vec2 position, int button = 1);
    void PointerUp(glm::vec2 position, int button = 1);
    // Mouse and touch events (window pixels from the top left) turned into the calls above; the
    // latest touch acts as the left button.
    void HandleInput(const InputEvent& event);
    GameObject* Hovered() const { return hovered_.Get(); }
    GameObject* Pressed() const { return pressed_.Get(); }

    // After routines: things that moved under a resting pointer get enter and exit.
    void Animate(float dt, float unscaledDt) override;

private:
    void UpdateHover(const PointerEventData& data);
    void EndPress(glm::vec2 position, bool mayClick);
    PointerEventData MakeEvent(glm::vec2 position, const PickResult& hit) const;

    World& world_;
    glm::ivec2 screen_{1920, 1080};
    // Every woken canvas of the world in tree order, sorted again only once the tree has changed.
    mutable std::vector<Canvas*> inTreeOrder_;
    mutable unsigned long long inTreeOrderVersion_ = 0;
    std::vector<CanvasDrawSource*> registered_;  // compared by address only, never called
    struct Picker {
        int id;
        WorldPicker pick;
    };
    std::vector<Picker> pickers_;
    int nextPickerId_ = 1;

    bool pointerKnown_ = false;
    glm::vec2 pointer_{0};
    glm::vec2 pressPosition_{0};
    int pressButton_ = 0;
    bool dragging_ = false;
    Handle<GameObject> hovered_;
    Handle<GameObject> pressed_;    // got the down
    Handle<GameObject> clickable_;  // would get the click
    Handle<GameObject> dragged_;    // gets the drag
};

}  // namespace eng
