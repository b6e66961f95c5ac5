#include "engine/canvas/RectTransform.h"

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPlacement.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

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

// The canvas whose own rectangle this object has: an enabled root canvas on it.
const Canvas* RootCanvasOn(const GameObject& o) {
    const Canvas* c = o.GetComponent<Canvas>();
    return c && c->Enabled() && c->IsRoot() ? c : nullptr;
}

UiRect RectIn(const RectTransform& rt, const UiRect& parent) {
    glm::vec2 span = (rt.anchorMax - rt.anchorMin) * parent.size;
    glm::vec2 size = span + rt.sizeDelta;
    return {-rt.pivot * size, size};
}

}  // namespace

UiRect RectTransform::Rect() const {
    if (const Canvas* c = RootCanvasOn(Object())) return c->RootRect();
    return RectIn(*this, ParentRect());
}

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

UiRect RectTransform::ParentRect() const {
    for (const GameObject* o = Object().Parent(); o; o = o->Parent()) {
        if (const Canvas* c = RootCanvasOn(*o)) return c->RootRect();
        if (const RectTransform* rt = o->GetComponent<RectTransform>()) return rt->Rect();
    }
    return {};
}

void RectTransform::ApplyLayout(const UiRect& parent) {
    if (RootCanvasOn(Object())) return;  // the root canvas covers the target wherever it stands
    glm::vec2 aMin = parent.min + anchorMin * parent.size;
    glm::vec2 aMax = parent.min + anchorMax * parent.size;
    glm::vec2 reference = aMin + (aMax - aMin) * pivot;
    Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    // Moved through the transform since the last pass: that is the new anchored position.
    if (written_ && glm::vec2(local) != lastWritten_) anchoredPosition = glm::vec2(local) - lastReference_;
    glm::vec2 want = reference + anchoredPosition;
    if (glm::vec2(local) != want) t.SetLocalPosition({want, local.z});
    lastWritten_ = want;
    lastReference_ = reference;
    written_ = true;
}

void RectTransform::ApplyLayoutChain() {
    std::vector<RectTransform*> chain;
    for (GameObject* o = &Object(); o; o = o->Parent()) {
        if (RootCanvasOn(*o)) break;
        if (auto* rt = o->GetComponent<RectTransform>()) chain.push_back(rt);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyLayout((*it)->ParentRect());
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) found = c;
    }
    return found;
}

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
