#pragma once
// Puts the effect that belongs to its object's name on the object when it starts (a hazard's idle
// glow or smoke): six source names, each with its effect.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class HitEffectByName : public eng::Component {
public:
    static void Fields(eng::FieldList<HitEffectByName>&) {}
    void Start() override;
};

}  // namespace jiffy
