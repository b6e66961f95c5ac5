/*
 * Projects a world point into the parent's rectangle after the frame's updates, places the label
 * there and sets its opacity by its distance from the top edge.
 */
#include "stages/course/CourseLabelPin.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(CourseLabelPin)

void CourseLabelPin::Fields(eng::FieldList<CourseLabelPin>& f) {
    f("target", &CourseLabelPin::target)("offset", &CourseLabelPin::offset)(
        "clearTop", &CourseLabelPin::clearTop)("fadeDepth", &CourseLabelPin::fadeDepth);
}

void CourseLabelPin::Awake() {
    eng::CanvasGroup* group = Object().GetComponent<eng::CanvasGroup>();
    // A group already on the object keeps its own settings; one added here lets clicks through.
    if (!group) {
        group = &Object().AddComponent<eng::CanvasGroup>();
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    group_ = group;
}

// With the defaults 130 and 80, a label top at 130 gives 0, at 170 gives 40 / 80 = 0.5, and from
// 210 on gives 1.
float CourseLabelPin::StrengthAt(float labelTop) const {
    const float below = labelTop - clearTop;
    if (below <= 0) return 0;
    // No fade depth means a hard edge, and the division below is avoided.
    if (fadeDepth <= 0) return 1;
    return std::min(1.0f, below / fadeDepth);
}

void CourseLabelPin::LateUpdate() {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    eng::GameObject* parent = Object().Parent();
    eng::RectTransform* area = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    eng::RectTransform* self = Object().GetComponent<eng::RectTransform>();
    eng::GameObject* at = target.Get();
    glm::vec2 local{0};
    bool shown = camera && area && self && at && at->ActiveInHierarchy() &&
                 area->WorldToLocal(camera->ViewProjection(), at->GetTransform().Position() + offset, local);
    float strength = 0;
    if (shown) {
        // The label's top edge, measured down from the top of the frame.
        const float top = area->Rect().Max().y - (local.y + self->Size().y * (1 - self->pivot.y));
        // With the area's top at 960, a point at 700 and a label 100 high with pivot 0.5, the
        // label's top is at 750, so 210 goes in.
        strength = StrengthAt(top);
        shown = strength > 0;
    }
    eng::Transform& t = Object().GetTransform();
    if (eng::CanvasGroup* group = group_.Get()) group->alpha = strength;
    if (!shown) {
        // Folding by scale leaves the object active, so a later frame can unfold it.
        t.SetLocalScale(glm::vec3(0));
        return;
    }
    t.SetLocalScale(glm::vec3(1));
    self->anchoredPosition = local;
    t.SetLocalPosition({local, 0});
}

}  // namespace jiffy
