/*
 * Registers the group's fields and decides whether input may reach an object.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

JIFFY_COMPONENT(CanvasGroup)

void CanvasGroup::Fields(FieldList<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("interactable", &CanvasGroup::interactable);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // One enabled group that is not interactable, on the object or anywhere above, is enough to
    // refuse; a group further down cannot allow it again.
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* g = o->GetComponent<CanvasGroup>();
        if (g && g->Enabled() && !g->interactable) return false;
    }
    return true;
}

}  // namespace eng
