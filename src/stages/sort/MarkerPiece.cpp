/*
 * Registers the marker and exposes its graphic, which the step sequencer tints after spawning.
 */
#include "stages/sort/MarkerPiece.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

JIFFY_COMPONENT(MarkerPiece)

void MarkerPiece::Fields(eng::FieldList<MarkerPiece>& f) {
    f("graphic", &MarkerPiece::graphic);
}

}  // namespace jiffy
