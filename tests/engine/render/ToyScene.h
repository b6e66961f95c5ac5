#pragma once
// A small reusable scene: a wind-up tin toy with a face, jointed limbs and a key in its back, standing
// on a wooden plank floor beside a jar of paint and a block, under a warm key light and a cool fill.
#include "engine/scene/World.h"

namespace toy {

struct ToyScene {
    eng::GameObject* root = nullptr;
    eng::GameObject* figure = nullptr;
    eng::GameObject* camera = nullptr;
};

ToyScene BuildToyScene(eng::World& world);

}  // namespace toy
