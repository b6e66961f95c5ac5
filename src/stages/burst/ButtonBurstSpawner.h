#pragma once
// The burst stage's spawner: moved on the ground plane by the direction keys (5 units a second on
// each axis), it lets loose ten pieces on a spiral around itself on any action button.
#include "engine/scene/Fields.h"
#include "stages/actors/AnimatedActor.h"

namespace jiffy {

class ButtonBurstSpawner : public AnimatedActor {
public:
    static constexpr int kBurstCount = 10;
    static constexpr float kSpeed = 5.0f, kSpiral = 0.5f;

    static void Fields(eng::FieldList<ButtonBurstSpawner>&) {}
    void Update() override;
    void Move(float dt);
    void Burst(int count);
};

}  // namespace jiffy
