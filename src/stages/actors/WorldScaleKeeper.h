#pragma once
// Keeps a transform's world scale at what it was when it started, whatever its parents do, so that a
// label or a marker keeps its size on a growing or squashed figure.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace jiffy {

class WorldScaleKeeper : public eng::Component {
public:
    void Start() override;
    void Update() override;

private:
    glm::vec3 startScale_{0};
};

}  // namespace jiffy
