#pragma once
// Undoes its parent's own turn, angle by angle: its local rotation is its start rotation less the
// parent's local angles, so that a shadow or a carried sign stays level while the figure under it
// leans, tumbles or spins.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace jiffy {

class ParentRotationCanceller : public eng::Component {
public:
    void Start() override;
    void LateUpdate() override;

    // An angle in degrees brought into 0 to 360.
    static float Wrap360(float degrees);

private:
    glm::vec3 startEuler_{0};
};

}  // namespace jiffy
