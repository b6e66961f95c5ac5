/*
 * Joins a zone's own flag with those of its parts into one answer, and decides by name which
 * objects count.
 */
#include "stages/actors/NameContactFlag.h"

#include "engine/scene/ComponentRegistry.h"
#include "stages/actors/BlockStageNames.h"

namespace jiffy {

JIFFY_COMPONENT(NameContactFlag)

bool NameContactFlag::IsClear() const {
    if (!Clear) return false;
    // Reads the parts' own flags and not their IsClear, so parts of parts are not followed and two
    // flags that list each other cannot recurse.
    for (const auto& p : Parts)
        if (const NameContactFlag* f = p.Get(); f && !f->Clear) return false;
    return true;
}

bool NameContactFlag::Counts(const std::string& name) const {
    return name != block_names::kFlagExempt && block_names::IsBlockName(name);
}

}  // namespace jiffy
