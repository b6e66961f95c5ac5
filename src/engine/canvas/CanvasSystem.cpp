/*
 * Orders the canvases for drawing, finds what lies under the pointer, and turns raw input into
 * hover, press, click and drag calls on components. HandleInput leads to PointerMove, PointerDown
 * or PointerUp; each picks the hit object, builds an event and sends it to the nearest object
 * upwards that handles that kind. PointerDown stores the targets of the press, PointerMove drags
 * with them, and EndPress finishes and clears them. Picking walks the same sorted list as drawing,
 * in reverse, so that what is seen on top is hit first.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasWalker.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

// The nearest object from `from` upwards with a component of interface T.
template <typename T>
GameObject* HandlerFor(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        // An object being destroyed is passed over, but the search goes on above it.
        if (o->IsDestroying()) continue;
        for (const auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return o;
        }
    }
    return nullptr;
}

// Calls `call` on every enabled component of `o` that implements T. The list is copied first, as a
// handler may add components.
template <typename T, typename F>
void Send(GameObject* o, F&& call) {
    if (!o) return;
    std::vector<Handle<Component>> targets;
    for (const auto& c : o->Components()) {
        if (dynamic_cast<T*>(c.get())) targets.emplace_back(c.get());
    }
    // Handles rather than pointers, since one handler may destroy or disable a component that is
    // still to come; each is checked again right before its call.
    for (auto& h : targets) {
        Component* c = h.Get();
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<T*>(c));
    }
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
    world_.SetService<CanvasSystem>(this);
    world_.AddSystem(this);
}

CanvasSystem::~CanvasSystem() {
    world_.RemoveSystem(this);
    world_.RemoveService(this);
}

CanvasSystem* CanvasSystem::Of(const World& world) {
    return world.Service<CanvasSystem>();
}

// Works in two stages: the tree order is cached and rebuilt only when the tree version changes,
// while filtering and sorting by order run on each call.
std::vector<Canvas*> CanvasSystem::DrawSources() const {
    // In the order of the tree, as a walk of it would find them, so that sources of one order keep it.
    if (inTreeOrderVersion_ != TreeVersion()) {
        std::vector<Canvas*> all;
        Canvas::CollectWoken(world_, all);
        std::vector<std::pair<std::vector<int>, Canvas*>> found;
        found.reserve(all.size());
        for (Canvas* c : all) found.emplace_back(TreeOrderKey(c->Object()), c);
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        inTreeOrder_.clear();
        for (const auto& f : found) inTreeOrder_.push_back(f.second);
        inTreeOrderVersion_ = TreeVersion();
    }
    // What the order depends on (activation, sort orders, modes) may change without the tree doing so.
    struct Keyed {
        Canvas* canvas;
        int order;
        bool camera;
        float planeDistance;
    };
    std::vector<Keyed> keyed;
    for (Canvas* c : inTreeOrder_) {
        if (!c->IsActiveAndEnabled() || TreeRoot(c->Object()).IsDestroying() || !c->IsDrawSource()) continue;
        // Mode and plane distance come from the root, as a nested source is shown in its root's
        // space; the sort order may be its own.
        const Canvas& root = c->Root();
        keyed.push_back({c, c->EffectiveSortOrder(), root.mode == CanvasMode::Camera, root.planeDistance});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order) return a.order < b.order;
        // Camera canvases of one order: the farther plane first, so the nearer one lies on top.
        if (a.camera && b.camera) return a.planeDistance > b.planeDistance;
        return false;
    });
    std::vector<Canvas*> sources;
    sources.reserve(keyed.size());
    for (const Keyed& k : keyed) sources.push_back(k.canvas);
    return sources;
}

void CanvasSystem::SyncDrawSources(const SourceCallback& add, const SourceCallback& remove) {
    std::vector<CanvasDrawSource*> now;
    for (Canvas* c : DrawSources()) now.push_back(c);
    // An unchanged list ends here without any callback. Otherwise all sources are removed and
    // added again, so that a mere change of order reaches the receiver too.
    if (now == registered_) return;
    for (CanvasDrawSource* s : registered_) remove(s);
    for (CanvasDrawSource* s : now) add(s);
    registered_ = std::move(now);
}

PickResult CanvasSystem::PickInterface(glm::vec2 screen) const {
    std::vector<Canvas*> sources = DrawSources();
    // Overlay canvases are drawn after every camera, so they lie on top; then drawing order reversed.
    std::stable_partition(sources.begin(), sources.end(),
                          [](Canvas* c) { return c->Root().mode != CanvasMode::Overlay; });
    // With sources overlay A, camera B, overlay C, the partition gives B, A, C, and they are tried
    // as C, A, B.
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
        if (Graphic* g = CanvasWalker::Pick(**it, screen_, screen)) return {&g->Object(), g, *it, true};
    }
    return {};
}

PickResult CanvasSystem::Pick(glm::vec2 screen) const {
    PickResult hit = PickInterface(screen);
    if (hit.object) return hit;
    // World pickers are asked only when no interface element was hit, in the order they were
    // added; the first that returns an object wins.
    for (const auto& p : pickers_) {
        if (GameObject* o = p.pick(screen)) return {o, nullptr, nullptr, false};
    }
    return {};
}

int CanvasSystem::AddWorldPicker(WorldPicker picker) {
    pickers_.push_back({nextPickerId_, std::move(picker)});
    // Returns the id just stored and then advances it, so ids are not reused after a removal.
    return nextPickerId_++;
}

void CanvasSystem::RemoveWorldPicker(int id) {
    std::erase_if(pickers_, [id](const Picker& p) { return p.id == id; });
}

PointerEventData CanvasSystem::MakeEvent(glm::vec2 position, const PickResult& hit) const {
    PointerEventData e;
    e.position = position;
    // The delta is measured against the last stored position, so callers must build the event
    // before they overwrite `pointer_`. The first event has no earlier position and gets zero.
    e.delta = pointerKnown_ ? position - pointer_ : glm::vec2(0);
    e.pressPosition = pressPosition_;
    // Without a press, as in plain hovering, the event reports button 1.
    e.button = pressButton_ ? pressButton_ : 1;
    e.hit = hit.object;
    e.overInterface = hit.overInterface;
    return e;
}

void CanvasSystem::UpdateHover(const PointerEventData& e) {
    GameObject* now = HandlerFor<PointerHoverHandler>(e.hit.Get());
    GameObject* before = hovered_.Get();
    if (now == before) return;
    // Stored before the calls, so a handler that leads back here finds the new state and does not
    // send the same change twice.
    hovered_ = now;
    Send<PointerHoverHandler>(before, [&](PointerHoverHandler& h) { h.OnPointerExit(e); });
    Send<PointerHoverHandler>(now, [&](PointerHoverHandler& h) { h.OnPointerEnter(e); });
}

void CanvasSystem::PointerMove(glm::vec2 position) {
    PickResult hit = Pick(position);
    PointerEventData e = MakeEvent(position, hit);
    pointer_ = position;
    pointerKnown_ = true;
    UpdateHover(e);
    if (!pressButton_ || !dragged_) return;
    // The distance is taken from where the press began, not from the last move, so a slow drag
    // starts as well. Once begun it lasts until EndPress, even if the pointer returns. The move
    // that starts it sends OnBeginDrag and then OnDrag.
    if (!dragging_ && glm::length(position - pressPosition_) >= kDragThreshold) {
        dragging_ = true;
        Send<PointerDragHandler>(dragged_.Get(), [&](PointerDragHandler& h) { h.OnBeginDrag(e); });
    }
    if (dragging_) Send<PointerDragHandler>(dragged_.Get(), [&](PointerDragHandler& h) { h.OnDrag(e); });
}

void CanvasSystem::PointerDown(glm::vec2 position, int button) {
    // One button at a time; the same button again means its release was lost (the window lost focus):
    // that press ends here, without a click.
    if (pressButton_ && button != pressButton_) return;
    // The old targets still get their OnPointerUp, and OnEndDrag if a drag was on, before the new
    // press replaces them.
    if (pressButton_) EndPress(position, false);
    PickResult hit = Pick(position);
    // Button and press position are set before MakeEvent, which copies both into the event.
    pressButton_ = button;
    pressPosition_ = position;
    PointerEventData e = MakeEvent(position, hit);
    pointer_ = position;
    pointerKnown_ = true;
    UpdateHover(e);
    // The three targets are searched for separately and may be different objects: pressing a
    // button inside a draggable list can make the button the click target and the list the drag
    // target.
    pressed_ = HandlerFor<PointerPressHandler>(hit.object);
    clickable_ = HandlerFor<PointerClickHandler>(hit.object);
    dragged_ = HandlerFor<PointerDragHandler>(hit.object);
    dragging_ = false;
    Send<PointerPressHandler>(pressed_.Get(), [&](PointerPressHandler& h) { h.OnPointerDown(e); });
}

void CanvasSystem::PointerUp(glm::vec2 position, int button) {
    if (button != pressButton_) return;
    EndPress(position, true);
}

void CanvasSystem::EndPress(glm::vec2 position, bool mayClick) {
    PickResult hit = Pick(position);
    PointerEventData e = MakeEvent(position, hit);
    pointer_ = position;
    Send<PointerPressHandler>(pressed_.Get(), [&](PointerPressHandler& h) { h.OnPointerUp(e); });
    GameObject* clickable = clickable_.Get();
    // A click needs the release to lead to the same handler object as the press, though the exact
    // child hit may differ. The null check matters, since otherwise a press and a release over
    // nothing would count as equal. A drag in between does not rule out the click, which is sent
    // before OnEndDrag.
    if (mayClick && clickable && HandlerFor<PointerClickHandler>(hit.object) == clickable) {
        Send<PointerClickHandler>(clickable, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (dragging_) Send<PointerDragHandler>(dragged_.Get(), [&](PointerDragHandler& h) { h.OnEndDrag(e); });
    pressButton_ = 0;
    dragging_ = false;
    pressed_ = nullptr;
    clickable_ = nullptr;
    dragged_ = nullptr;
}

void CanvasSystem::HandleInput(const InputEvent& event) {
    // Input counts y from the top, picking from the bottom: on a screen 1080 high, 100 becomes
    // 980.
    glm::vec2 p(event.position.x, static_cast<float>(screen_.y) - event.position.y);
    switch (event.kind) {
        case InputEventKind::MouseMove:
        case InputEventKind::TouchMove:
            PointerMove(p);
            break;
        case InputEventKind::MouseDown:
            PointerDown(p, event.button);
            break;
        case InputEventKind::MouseUp:
            PointerUp(p, event.button);
            break;
        case InputEventKind::TouchDown:
            // A touch acts as button 1, so it shares the rule of one press at a time with the
            // mouse.
            PointerDown(p, 1);
            break;
        case InputEventKind::TouchUp:
            PointerUp(p, 1);
            break;
        default:
            break;
    }
}

void CanvasSystem::Animate(float, float) {
    if (!pointerKnown_) return;
    // Picks again with the pointer at rest, because elements may move, appear or vanish beneath
    // it. The stored position is used for both ends, so the delta is zero.
    UpdateHover(MakeEvent(pointer_, Pick(pointer_)));
}

}  // namespace eng
