/*
 * Lays out the by-amounts entries with the index and count used for the jars.
 */
#include "stages/sort/SlotRowB.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/sort/ChildList.h"
#include "stages/sort/SlotEntryB.h"
#include "stages/sort/SortContainerB.h"

namespace jiffy {

JIFFY_COMPONENT(SlotRowB)

void SlotRowB::Awake() {
    entries = ChildComponents<SlotEntryB>(Object());
}

SlotEntryB* SlotRowB::Get(int i) const {
    return At(entries, i);
}

void SlotRowB::Layout(int n) {
    for (int i = 0; i < Count(); ++i) {
        SlotEntryB* e = Get(i);
        if (!e) continue;
        // Init leaves input off and the target hidden, so entries need enabling again after each
        // layout.
        e->Init(i);
        e->SetPosition(SortContainerB::GetSlotX(i, n), 0);
        e->Object().SetActive(i < n);
    }
}

}  // namespace jiffy
