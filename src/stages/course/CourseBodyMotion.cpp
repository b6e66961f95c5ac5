#include "stages/course/CourseBodyMotion.h"

#include "engine/physics3d/Rigidbody.h"

namespace jiffy {

glm::vec3 CourseBodyMotion::ApplyStep(eng::Rigidbody& body, float target) {
    const glm::vec3 v = body.Velocity();
    const glm::vec3 step = WantedStep(v, target);
    // Written straight into the velocity: however many fixed steps a frame runs before the solver
    // steps, each sees the same wanted speed, so the change is never applied twice.
    body.SetVelocity(v + step);
    return step;
}

void CourseBodyMotion::Stand(eng::Rigidbody& body) {
    const glm::vec3 v = body.Velocity();
    body.SetVelocity({0, v.y, 0});
}

}  // namespace jiffy
