/*
 * Looks up the child name paired with the current stage kind, then turns that child on and the
 * other listed ones off.
 */
#include "stages/builders/StageKindSwitch.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {

JIFFY_COMPONENT(StageKindSwitch)

void StageKindSwitch::Fields(eng::FieldList<StageKindSwitch>& f) {
    f("kinds", &StageKindSwitch::kinds)("children", &StageKindSwitch::children);
}

std::string StageKindSwitch::ChildFor(int kind) const {
    // The shorter list ends the search, so an unpaired entry is ignored; for a repeated kind the
    // first pair wins.
    for (size_t i = 0; i < kinds.size() && i < children.size(); ++i)
        if (kinds[i] == kind) return children[i];
    return {};
}

void StageKindSwitch::Awake() {
    const int kind = GameManager::Exists() ? GameManager::Instance()->CurrentKind : 0;
    const std::string wanted = ChildFor(kind);
    if (wanted.empty()) eng::Log::Error("StageKindSwitch: no builder for stage kind {}", kind);
    // Children whose names are not listed keep their state.
    for (const auto& child : Object().Children())
        for (const std::string& name : children)
            if (child->Name() == name) child->SetActive(name == wanted);
}

}  // namespace jiffy
