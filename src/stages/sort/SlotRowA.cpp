/*
 * Keeps the by-units entries in sibling order, so entry i belongs to column i.
 */
#include "stages/sort/SlotRowA.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/sort/ChildList.h"
#include "stages/sort/SlotEntryA.h"

namespace jiffy {

JIFFY_COMPONENT(SlotRowA)

void SlotRowA::Awake() {
    entries = ChildComponents<SlotEntryA>(Object());
}

SlotEntryA* SlotRowA::Get(int i) const {
    return At(entries, i);
}

void SlotRowA::Reset() {
    // Init receives the index as its id, which ties each click target to its column, hidden
    // entries included.
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryA* e = Get(i)) e->Init(i);
}

void SlotRowA::SetVisibleCount(int n) {
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryA* e = Get(i)) e->Object().SetActive(i < n);
}

}  // namespace jiffy
