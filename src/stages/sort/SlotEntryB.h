#pragma once
// A selection entry of the sorting-by-amounts row: placed at its jar's slot.
#include <glm/glm.hpp>

#include "stages/sort/SlotEntry.h"

namespace jiffy {

class SlotEntryB : public SlotEntry {
public:
    glm::vec2 position{0};

    static void Fields(eng::FieldList<SlotEntryB>& f) { BaseFields(f); }
    void SetPosition(float x, float y);
};

}  // namespace jiffy
