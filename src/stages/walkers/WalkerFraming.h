#pragma once
// Frames a walker stage to what stands on it. The setting's camera is composed for the tallest
// stages (figures on a high shelf up under the timer); a stage that keeps low would leave a wide band
// of empty table below its floor, so the camera is raised, as far as the stage's top allows below the
// heads-up bar and its pits' floor allows above the frame's foot. Only the camera moves: the
// stage's positions, and so its recorded solutions, stay as they are. The vertical field of view is
// fixed, so the lift is the same at every aspect, drawn or not.
#include <vector>

#include "engine/render/Mesh.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace jiffy {

class WalkerFraming {
public:
    // The part of the frame's height, from its foot, that the stage's top may reach: the heads-up bar
    // with the timer and medals covers the rest.
    static constexpr float kTopLimit = 0.86f;
    // The part of the frame's height left below the floor's front edge.
    static constexpr float kFootMargin = 0.05f;

    // How far up the camera goes (world units) for content within these boxes; 0 when none.
    static float Lift(const eng::Camera& camera, const std::vector<eng::Bounds>& content);
    // Raises the main camera over the stage under `stageRoot`, leaving out the setting (the child that
    // holds the camera) and anything not drawn.
    static void Apply(eng::Camera& camera, eng::GameObject& stageRoot);
};

}  // namespace jiffy
