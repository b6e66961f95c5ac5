#pragma once
// Fades and locks a whole branch of the interface: its alpha multiplies into every graphic below it,
// and when it does not block the pointer nothing below it can be hit.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    static void Fields(FieldList<CanvasGroup>& f);

    // Whether the groups above and on `object` allow input to reach it.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace eng
