/*
 * Registers the click target as a component whose only listed field is its id.
 */
#include "ui/framework/MenuButtonTarget.h"

#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

void MenuButtonTarget::Fields(eng::FieldList<MenuButtonTarget>& f) {
    f("id", &MenuButtonTarget::id);
}

JIFFY_COMPONENT(MenuButtonTarget)

}  // namespace jiffy
