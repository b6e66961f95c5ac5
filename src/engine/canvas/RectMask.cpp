/*
 * Only registers RectMask, a marker component without data of its own.
 */
#include "engine/canvas/RectMask.h"

#include "engine/scene/ComponentRegistry.h"

namespace eng {

JIFFY_COMPONENT(RectMask)

}  // namespace eng
