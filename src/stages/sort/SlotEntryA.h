#pragma once
// A selection entry of the sorting-by-units row: it stays where the prefab puts it.
#include "stages/sort/SlotEntry.h"

namespace jiffy {

class SlotEntryA : public SlotEntry {
public:
    static void Fields(eng::FieldList<SlotEntryA>& f) { BaseFields(f); }
};

}  // namespace jiffy
