/*
 * Registers the by-units entry, whose behaviour comes from SlotEntry.
 */
#include "stages/sort/SlotEntryA.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(SlotEntryA)

}  // namespace jiffy
