#pragma once
// Puffs a small effect from its object every few seconds while it is enabled: the rising sparkle of
// a helpful prop (variant 0) or the sinking smoke of a harmful one (variant 1).
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class PeriodicEffectEmitter : public eng::Component {
public:
    static constexpr const char* kEffects[2] = {"stage.sparkle_up", "stage.smoke_down"};

    int variant = 0;
    float interval = 1.8f;

    static void Fields(eng::FieldList<PeriodicEffectEmitter>& f);
    void Update() override;

private:
    float timer_ = 0.4f;
};

}  // namespace jiffy
