/*
 * Writes a palette colour into a graphic, using the same lookup as the unit gauges so both show
 * the same colour for an index.
 */
#include "stages/sort/SlotColourTint.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/sort/BarGauge.h"

namespace jiffy {

JIFFY_COMPONENT(SlotColourTint)

void SlotColourTint::Awake() {
    // A graphic assigned beforehand is kept.
    if (!graphic) graphic = Object().GetComponent<eng::Graphic>();
}

void SlotColourTint::SetColour(int index) {
    if (eng::Graphic* g = graphic.Get()) g->color = BarGauge::PaletteColour(index);
}

}  // namespace jiffy
