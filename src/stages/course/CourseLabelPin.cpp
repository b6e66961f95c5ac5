#include "stages/course/CourseLabelPin.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(CourseLabelPin)

void CourseLabelPin::Fields(eng::FieldList<CourseLabelPin>& f) {
    f("target", &CourseLabelPin::target)("offset", &CourseLabelPin::offset);
}

void CourseLabelPin::LateUpdate() {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    eng::GameObject* parent = Object().Parent();
    eng::RectTransform* area = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    eng::RectTransform* self = Object().GetComponent<eng::RectTransform>();
    eng::GameObject* at = target.Get();
    glm::vec2 local{0};
    const bool shown =
        camera && area && self && at && at->ActiveInHierarchy() &&
        area->WorldToLocal(camera->ViewProjection(), at->GetTransform().Position() + offset, local);
    eng::Transform& t = Object().GetTransform();
    if (!shown) {
        t.SetLocalScale(glm::vec3(0));
        return;
    }
    t.SetLocalScale(glm::vec3(1));
    self->anchoredPosition = local;
    t.SetLocalPosition({local, 0});
}

}  // namespace jiffy
