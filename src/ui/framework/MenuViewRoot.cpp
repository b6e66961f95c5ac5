/*
 * Bind builds the registered view sets, and LateUpdate does nothing until it has run.
 */
#include "ui/framework/MenuViewRoot.h"

#include "engine/scene/World.h"

namespace jiffy {

void MenuViewRoot::Bind(const SceneContentLoader& content) {
    // A factory may return null, and such a set is left out.
    for (UiViewSetFactory make : UiViewSetRegistration::Factories(UiContent::MenuPanels))
        if (auto set = make(content)) viewSets_.push_back(std::move(set));
    bound_ = true;
}

void MenuViewRoot::LateUpdate() {
    if (!bound_ || GetWorld().GetTime().timeScale == 0) return;
    for (const auto& set : viewSets_) set->ApplyVisibility();
}

}  // namespace jiffy
