/*
 * Supplies the name test of a zone flag in which every block name counts.
 */
#include "stages/actors/NameContactFlagB.h"

#include "engine/scene/ComponentRegistry.h"
#include "stages/actors/BlockStageNames.h"

namespace jiffy {

JIFFY_COMPONENT(NameContactFlagB)

bool NameContactFlagB::Counts(const std::string& name) const {
    return block_names::IsBlockName(name);
}

}  // namespace jiffy
