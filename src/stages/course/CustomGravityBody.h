#pragma once
// Gravity of its own for a rigid body: switches the engine's gravity off on the body of its object
// and adds its acceleration at every physics step, except while the game is paused, so a paused
// body stays where it is. It acts at the top of each step, so every step gets its own share.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Rigidbody;
}

namespace jiffy {

class CustomGravityBody : public eng::Component {
public:
    glm::vec3 acceleration{0, -9.81f, 0};

    static void Fields(eng::FieldList<CustomGravityBody>& f);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The physics step, run by the 3D physics at the top of each of its steps.
    void PhysicsStep();
    // The same step without the pause test.
    void ApplyNow();

    glm::vec3 GetAcceleration() const { return acceleration; }
    void SetAcceleration(glm::vec3 a) { acceleration = a; }
    eng::Rigidbody* GetBody() const { return body_.Get(); }
    void SetBody(eng::Rigidbody* body);

private:
    eng::Handle<eng::Rigidbody> body_;
    int stepHook_ = 0;
};

}  // namespace jiffy
