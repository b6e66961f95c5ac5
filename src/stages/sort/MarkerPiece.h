#pragma once
// One step of a travelling unit in the sorting-by-units stage: a dot in the unit's colour that crosses
// one gap between columns, forward (left to right) or backward.
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Graphic;
}

namespace jiffy {

class MarkerPiece : public AnimatedActor {
public:
    static constexpr const char* kForward = "Forward";
    static constexpr const char* kBackward = "Backward";

    eng::Handle<eng::Graphic> graphic;

    static void Fields(eng::FieldList<MarkerPiece>& f);
};

}  // namespace jiffy
