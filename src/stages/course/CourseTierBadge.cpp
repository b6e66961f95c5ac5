/*
 * Switches the tier icons, sets the shown tier's fill and moves the badge on its canvas to follow
 * a point in the world. Showing and placing share no state, so they can be called in either order.
 */
#include "stages/course/CourseTierBadge.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(CourseTierBadge)

void CourseTierBadge::Fields(eng::FieldList<CourseTierBadge>& f) {
    f("icons", &CourseTierBadge::Icons)("fills", &CourseTierBadge::Fills)("label", &CourseTierBadge::Label);
}

void CourseTierBadge::ShowTier(int index, float fill) {
    // An index that matches no icon, such as -1, hides them all.
    for (size_t i = 0; i < Icons.size(); ++i) {
        if (eng::GameObject* icon = Icons[i].Get()) icon->SetActive(static_cast<int>(i) == index);
    }
    if (Icons.empty() || index < 0 || static_cast<size_t>(index) >= Fills.size()) return;
    if (eng::Image* image = Fills[static_cast<size_t>(index)].Get())
        image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void CourseTierBadge::PlaceOver(glm::vec3 world) {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    eng::GameObject* parent = Object().Parent();
    eng::RectTransform* area = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    eng::RectTransform* self = Object().GetComponent<eng::RectTransform>();
    if (!camera || !area || !self) return;
    glm::vec2 local{0};
    // The point is converted into the parent's rectangle, not the badge's own; when that fails,
    // the badge keeps its last place.
    if (!area->WorldToLocal(camera->ViewProjection(), world, local)) return;
    self->anchoredPosition = local;
    Object().GetTransform().SetLocalPosition({local, 0});
}

}  // namespace jiffy
