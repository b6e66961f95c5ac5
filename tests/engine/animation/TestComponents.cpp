/*
 * Applies JIFFY_COMPONENT to Gauge from within the animtest namespace.
 */
#include "AnimationTestSupport.h"

namespace animtest {
JIFFY_COMPONENT(Gauge)
}
