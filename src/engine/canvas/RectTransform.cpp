/*
 * Turns anchors, pivot and size delta into rectangles and local positions, and maps points between
 * the screen, the root canvas and an element. Sizes are worked out on demand by walking up the
 * parents, while positions live in the transform and are current only once ApplyLayout has run
 * from the top down. The corner and screen queries therefore call ApplyLayoutChain before they
 * read a matrix. The layout walks stop at an enabled root canvas, whose RootRect takes the place
 * of its anchors.
 */
#include "engine/canvas/RectTransform.h"

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPlacement.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"

namespace eng {

JIFFY_COMPONENT(RectTransform)

void RectTransform::Fields(FieldList<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin);
    f("anchorMax", &RectTransform::anchorMax);
    f("pivot", &RectTransform::pivot);
    f("anchoredPosition", &RectTransform::anchoredPosition);
    f("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

// Enabled is tested on each call rather than cached with the parts, so a canvas switched off stops
// counting as a root at once.
const Canvas* IfRoot(const Canvas* c) {
    return c && c->Enabled() && c->IsRoot() ? c : nullptr;
}

// The canvas whose own rectangle this object has: an enabled root canvas on it.
const Canvas* RootCanvasOn(const GameObject& o, const RectTransform* rt) {
    return IfRoot(rt ? rt->Parts().canvas : o.GetComponent<Canvas>());
}

// The result is relative to the pivot, so only the parent's size matters, not its min. Example:
// anchors 0.25 to 0.75 in a parent 400 wide span 200; a sizeDelta of 20 makes 220, and a pivot of
// 0.5 puts min at -110.
UiRect RectIn(const RectTransform& rt, const UiRect& parent) {
    glm::vec2 span = (rt.anchorMax - rt.anchorMin) * parent.size;
    glm::vec2 size = span + rt.sizeDelta;
    return {-rt.pivot * size, size};
}

}  // namespace

void ElementParts::Find(const GameObject& object, ElementParts& out) {
    out.canvas = object.GetComponent<Canvas>();
    out.group = object.GetComponent<CanvasGroup>();
    out.mask = object.GetComponent<RectMask>();
    out.graphics.clear();
    for (const auto& c : object.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.graphics.push_back(g);
    }
}

// The cached pointers are raw and hold only while TreeVersion stands still, so callers should ask
// again instead of keeping them. The reference is to this element's one cache, which a later call
// may refill.
const ElementParts& RectTransform::Parts() const {
    if (partsVersion_ != TreeVersion()) {
        ElementParts::Find(Object(), parts_);
        partsVersion_ = TreeVersion();
    }
    return parts_;
}

UiRect RectTransform::Rect() const {
    if (const Canvas* c = RootCanvasOn(Object(), this)) return c->RootRect();
    return RectIn(*this, ParentRect());
}

// Example: with anchors 0 to 1 in a parent 200 wide, a width of 150 gives a sizeDelta of -50. The
// size then follows the parent again if the parent is resized.
void RectTransform::SetSize(glm::vec2 size) {
    glm::vec2 span = (anchorMax - anchorMin) * ParentRect().size;
    sizeDelta = size - span;
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    sizeDelta = glm::vec2(0);
    anchoredPosition = glm::vec2(0);
}

// Ancestors without a RectTransform are skipped, so a plain grouping object does not interrupt the
// layout. With neither an element nor a root canvas above, the result is a default UiRect.
UiRect RectTransform::ParentRect() const {
    for (const GameObject* o = Object().Parent(); o; o = o->Parent()) {
        const RectTransform* rt = o->GetComponent<RectTransform>();
        if (const Canvas* c = RootCanvasOn(*o, rt)) return c->RootRect();
        if (rt) return rt->Rect();
    }
    return {};
}

void RectTransform::ApplyLayout(const UiRect& parent) {
    if (RootCanvasOn(Object(), this)) return;  // the root canvas covers the target wherever it stands
    glm::vec2 aMin = parent.min + anchorMin * parent.size;
    glm::vec2 aMax = parent.min + anchorMax * parent.size;
    // The pivot also picks the point between the anchors that anchoredPosition is measured from:
    // anchors at -100 and 100 with a pivot of 0.25 give a reference of -50.
    glm::vec2 reference = aMin + (aMax - aMin) * pivot;
    Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    // Moved through the transform since the last pass: that is the new anchored position.
    if (written_ && glm::vec2(local) != lastWritten_) anchoredPosition = glm::vec2(local) - lastReference_;
    glm::vec2 want = reference + anchoredPosition;
    if (glm::vec2(local) != want) t.SetLocalPosition({want, local.z});
    // The next pass compares the transform with exactly this value. The old reference is kept too,
    // since a moved element's offset must be measured from the reference it was placed with, even
    // if the parent has been resized since.
    lastWritten_ = want;
    lastReference_ = reference;
    written_ = true;
}

void RectTransform::ApplyLayoutChain() {
    std::vector<RectTransform*> chain;
    UiRect top;  // what the topmost element of the chain is laid out in
    for (GameObject* o = &Object(); o; o = o->Parent()) {
        auto* rt = o == &Object() ? this : o->GetComponent<RectTransform>();
        if (const Canvas* c = RootCanvasOn(*o, rt)) {
            top = c->RootRect();
            break;
        }
        if (rt) chain.push_back(rt);
    }
    // Top down, each element in the rectangle its parent has just been given.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->ApplyLayout(top);
        // RectIn reuses the rectangle just computed; Rect() would walk up all the ancestors again
        // for each element.
        top = RectIn(**it, top);
    }
}

Canvas* RectTransform::RootCanvas() const {
    for (GameObject* o = &Object(); o; o = o->Parent()) {
        auto* rt = o == &Object() ? this : o->GetComponent<RectTransform>();
        Canvas* c = rt ? rt->Parts().canvas : o->GetComponent<Canvas>();
        if (c && c->Enabled()) return &c->Root();  // the nearest; its root is the topmost above it
    }
    return nullptr;
}

// Reads the transforms as they stand, so run ApplyLayoutChain first if anchors or sizes may have
// changed.
glm::mat4 RectTransform::CanvasMatrix() const {
    const Canvas* root = RootCanvas();
    if (!root) return GetTransform().LocalToWorld();
    return glm::inverse(root->GetTransform().LocalToWorld()) * GetTransform().LocalToWorld();
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() {
    ApplyLayoutChain();
    UiRect r = Rect();
    glm::mat4 m = CanvasMatrix();
    glm::vec2 lo = r.min, hi = r.Max();
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) {
    Canvas* root = RootCanvas();
    if (!root) return false;
    ApplyLayoutChain();
    glm::vec2 canvasPoint = root->ScreenToCanvas(screen);
    return CanvasPointToElement(CanvasMatrix(), canvasPoint, local);
}

bool RectTransform::WorldToLocal(const glm::mat4& viewProjection, glm::vec3 world, glm::vec2& local) {
    Canvas* root = RootCanvas();
    if (!root) return false;
    glm::vec2 screen;
    if (!WorldToScreenPoint(viewProjection, root->ScreenSize(), world, screen)) return false;
    return ScreenToLocal(screen, local);
}

}  // namespace eng
