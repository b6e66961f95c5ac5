#pragma once
// The motion rule that the course runner and the figures of the course end share: each physics step
// the body's horizontal velocity is brought to the wanted forward speed, worked out from the body's
// velocity of that very step. (Working it out once a frame and applying it at every step makes the
// speed swing at 30 frames a second and run away below.)
#include <glm/glm.hpp>

namespace eng {
class Rigidbody;
}

namespace jiffy {

struct CourseBodyMotion {
    // The velocity change still wanted: sideways drift cancelled, forward speed to `target`, the
    // vertical speed left to gravity and impulses.
    static glm::vec3 WantedStep(glm::vec3 velocity, float target) {
        return {-velocity.x, 0, target - velocity.z};
    }
    // Closes the wanted step now, before the coming physics step; returns the step applied.
    static glm::vec3 ApplyStep(eng::Rigidbody& body, float target);
    // Stands the body still horizontally at once; gravity still acts.
    static void Stand(eng::Rigidbody& body);
};

}  // namespace jiffy
