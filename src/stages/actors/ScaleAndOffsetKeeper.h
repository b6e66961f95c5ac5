#pragma once
// Keeps a child's world scale at its start scale like WorldScaleKeeper, and moves it out from its
// start place as its own scale shrinks, so that a badge on a figure that is squashed or stretched
// keeps its size and stays clear of the figure's edge.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace jiffy {

class ScaleAndOffsetKeeper : public eng::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 startScale_{0};
    glm::vec3 startPosition_{0};
};

}  // namespace jiffy
