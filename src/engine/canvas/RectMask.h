#pragma once
// Clips everything drawn below it (and its own graphics) to its rectangle, as seen on screen; nested
// masks clip to the overlap. Picking outside the rectangle misses everything below it. The clip is the
// screen-aligned bounds of the rectangle, so a rotated mask clips to its bounding box.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class RectMask : public Component {
public:
    static void Fields(FieldList<RectMask>&) {}
};

}  // namespace eng
