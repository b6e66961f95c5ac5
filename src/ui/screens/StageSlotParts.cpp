/*
 * Ties the parts of a stage slot to the field names a prefab sets, then hands them out by enum
 * value or by medal index. Both lookups return whatever the handle resolves to at that moment, so
 * callers should check for null.
 */
#include "ui/screens/StageSlotParts.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void StageSlotParts::Fields(eng::FieldList<StageSlotParts>& f) {
    f("open", &StageSlotParts::open)("cleared", &StageSlotParts::cleared)("lock", &StageSlotParts::lock)(
        "requirement", &StageSlotParts::requirement)("highlight", &StageSlotParts::highlight)(
        "icon", &StageSlotParts::icon)("markA", &StageSlotParts::markA)("markB", &StageSlotParts::markB)(
        "markC", &StageSlotParts::markC)("number", &StageSlotParts::number)(
        "requirementText", &StageSlotParts::requirementText)("iconImage", &StageSlotParts::iconImage)(
        "accent", &StageSlotParts::accent);
}

eng::GameObject* StageSlotParts::Part(StageSlotPart part) {
    switch (part) {
        case StageSlotPart::Root:
            return &Object();
        case StageSlotPart::Open:
            return open.Get();
        case StageSlotPart::Cleared:
            return cleared.Get();
        case StageSlotPart::Lock:
            return lock.Get();
        case StageSlotPart::Requirement:
            return requirement.Get();
        case StageSlotPart::Highlight:
            return highlight.Get();
        case StageSlotPart::Icon:
            return icon.Get();
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case; a
    // number cast from outside the enum ends here.
    return nullptr;
}

// Indices run from 0 to kMarks - 1; 3 or -1, for instance, gives null.
eng::GameObject* StageSlotParts::Mark(int i) const {
    switch (i) {
        case 0:
            return markA.Get();
        case 1:
            return markB.Get();
        case 2:
            return markC.Get();
        default:
            return nullptr;
    }
}

JIFFY_COMPONENT(StageSlotParts)
JIFFY_COMPONENT(SlotGrid)

}  // namespace jiffy
