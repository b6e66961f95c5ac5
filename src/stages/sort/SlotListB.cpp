/*
 * Lays out the jars for a level and then takes their segments one by one. Layout must come before
 * SetSegment, because it clears the segments of every jar.
 */
#include "stages/sort/SlotListB.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "stages/sort/ChildList.h"
#include "stages/sort/SortContainerB.h"

namespace jiffy {

JIFFY_COMPONENT(SlotListB)

void SlotListB::Awake() {
    containers = ChildComponents<SortContainerB>(Object());
}

SortContainerB* SlotListB::Get(int i) const {
    return At(containers, i);
}

void SlotListB::Layout(int n) {
    for (int i = 0; i < Count(); ++i) {
        SortContainerB* c = Get(i);
        if (!c) continue;
        c->ClearSegments();
        c->SetFlip(false);
        // The selection entries use the same GetSlotX call, which keeps jar and entry lined up.
        c->SetBasePosition(SortContainerB::GetSlotX(i, n), 0);
        c->Object().SetActive(i < n);
        c->SetStreamActive(false);
    }
}

void SlotListB::SetSegment(int i, int j, int amount, int colour) {
    SortContainerB* c = Get(i);
    if (!c) return;
    // The index is checked here so that the jar receives just segments it has.
    if (j < 0 || j >= c->SegmentCount()) {
        eng::Log::Warning("SlotListB: no segment {} in a jar", j);
        return;
    }
    c->SetSegment(j, amount, colour);
}

}  // namespace jiffy
