/*
 * Registers the zone's target component with the engine's component registry.
 */
#include "stages/blocks/ZoneTarget.h"

#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

JIFFY_COMPONENT(ZoneTarget)

}  // namespace jiffy
