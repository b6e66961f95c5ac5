/*
 * Gathers the columns at Awake and gives access to them by index. Reset clears the slots and
 * SetUnit fills them one at a time, so a new level is reset before it is filled.
 */
#include "stages/sort/SlotListA.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "stages/sort/BarGauge.h"
#include "stages/sort/ChildList.h"
#include "stages/sort/SortContainerA.h"

namespace jiffy {

JIFFY_COMPONENT(SlotListA)

void SlotListA::Awake() {
    containers = ChildComponents<SortContainerA>(Object());
}

SortContainerA* SlotListA::Get(int i) const {
    return At(containers, i);
}

void SlotListA::Reset() {
    for (int i = 0; i < Count(); ++i)
        if (SortContainerA* c = Get(i)) c->ClearSlots();
}

void SlotListA::SetVisibleCount(int n) {
    for (int i = 0; i < Count(); ++i)
        if (SortContainerA* c = Get(i)) c->Object().SetActive(i < n);
}

void SlotListA::SetUnit(int i, int j, int value, int colour) {
    SortContainerA* c = Get(i);
    BarGauge* g = c ? c->Slot(j) : nullptr;
    // A missing column ends up here as well as a missing slot.
    if (!g) {
        eng::Log::Error("SlotListA: column {} has no unit slot {}", i, j);
        return;
    }
    // Setting the fields is enough, since the gauge redraws from them in its own Update.
    g->colour = colour;
    g->value = value;
}

}  // namespace jiffy
