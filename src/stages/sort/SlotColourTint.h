#pragma once
// Tints a graphic with a colour of the units palette (white outside it).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Graphic;
}

namespace jiffy {

class SlotColourTint : public eng::Component {
public:
    eng::Handle<eng::Graphic> graphic;

    void Awake() override;
    void SetColour(int index);
};

}  // namespace jiffy
