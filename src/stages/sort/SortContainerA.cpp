/*
 * Keeps a column's content as amounts in its gauges and answers the puzzle's questions by scanning
 * them, from the top down where the upper end matters. Transfers go one hundredth of a unit at a
 * time and look up the slot again for each step, so a move can run on from one slot into the next.
 * Room is the caller's concern: AddOnTop does not test the free space itself.
 */
#include "stages/sort/SortContainerA.h"

#include "core/app/GameObjectUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/sort/BarGauge.h"
#include "stages/sort/SortEffects.h"

namespace jiffy {

JIFFY_COMPONENT(SortContainerA)

void SortContainerA::Fields(eng::FieldList<SortContainerA>& f) {
    f("slots", &SortContainerA::slots)("effectAnchor", &SortContainerA::effectAnchor)(
        "unitEffectAnchor", &SortContainerA::unitEffectAnchor);
}

BarGauge* SortContainerA::Slot(int j) const {
    return j >= 0 && j < SlotCount() ? slots[static_cast<size_t>(j)].Get() : nullptr;
}

int SortContainerA::GetAmount() const {
    int sum = 0;
    for (int j = 0; j < SlotCount(); ++j)
        if (const BarGauge* g = Slot(j)) sum += g->value;
    return sum;
}

int SortContainerA::GetTopColour() const {
    for (int j = SlotCount() - 1; j >= 0; --j)
        if (const BarGauge* g = Slot(j); g && g->value > 0) return g->colour;
    return 0;
}

// Adds up amounts from the top until another colour shows; empty or missing slots are passed over.
// From the bottom, red 100, blue 100, blue 50 and an empty slot give 150.
int SortContainerA::GetTopRun() const {
    int colour = -1, run = 0;
    for (int j = SlotCount() - 1; j >= 0; --j) {
        const BarGauge* g = Slot(j);
        if (!g || g->value <= 0) continue;
        if (colour < 0) {
            colour = g->colour;
        } else if (g->colour != colour) {
            break;
        }
        run += g->value;
    }
    return run;
}

// An empty column counts as monochrome, since slots without content are skipped.
bool SortContainerA::IsMonochrome() const {
    int colour = -1;
    for (int j = 0; j < SlotCount(); ++j) {
        const BarGauge* g = Slot(j);
        if (!g || g->value <= 0) continue;
        if (colour >= 0 && g->colour != colour) return false;
        colour = g->colour;
    }
    return true;
}

int SortContainerA::FindTakeIndex() const {
    for (int j = SlotCount() - 1; j >= 0; --j)
        if (const BarGauge* g = Slot(j); g && g->value != 0) return j;
    return 0;
}

// Filling goes into the slot above the highest full one: with 100, 40 and 0 from the bottom that
// is slot 1. The result is 0 both when no slot is full and when the top one is, so callers make
// sure of room first.
int SortContainerA::FindFillIndex() const {
    for (int j = SlotCount() - 1; j >= 0; --j) {
        const BarGauge* g = Slot(j);
        if (g && g->value >= BarGauge::kFull) return j + 1 < SlotCount() ? j + 1 : 0;
    }
    return 0;
}

void SortContainerA::RemoveFromTop(int count) {
    for (int k = 0; k < count; ++k)
        if (BarGauge* g = Slot(FindTakeIndex())) g->value -= 1;
}

void SortContainerA::AddOnTop(int count, int colour) {
    for (int k = 0; k < count; ++k) {
        if (BarGauge* g = Slot(FindFillIndex())) {
            g->value += 1;
            // Written with each step, so a slot that was emptied earlier loses its old colour as
            // soon as it is filled again.
            g->colour = colour;
        }
    }
}

void SortContainerA::ClearSlots() {
    for (int j = 0; j < SlotCount(); ++j)
        if (BarGauge* g = Slot(j)) g->Clear();
}

void SortContainerA::PlayEffect() {
    SortEffects::SpawnUnder(effectAnchor.Get(), kContentEffect);
}

void SortContainerA::ClearEffect() {
    GameObjectUtil::DestroyChildren(effectAnchor.Get());
}

bool SortContainerA::HasEffect() const {
    return GameObjectUtil::HasChildren(effectAnchor.Get());
}

void SortContainerA::PlayUnitEffect() {
    SortEffects::SpawnUnder(unitEffectAnchor.Get(), kUnitEffect);
}

}  // namespace jiffy
