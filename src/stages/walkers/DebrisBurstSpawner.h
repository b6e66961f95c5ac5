#pragma once
// Pours a heap of sand: on start it lays `count` grains on a spiral opening outwards from its
// position, names each one sand, and removes itself.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class DebrisBurstSpawner : public eng::Component {
public:
    std::string Prefab;
    int Count = 0;

    static void Fields(eng::FieldList<DebrisBurstSpawner>& f);
    void Start() override;
    // The offset of copy i on the spiral of the scatter spawners: angle i × 0.2617994 × π, radius
    // k × √angle.
    static glm::vec2 SpiralOffset(int i, float k);
};

}  // namespace jiffy
