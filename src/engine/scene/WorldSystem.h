#pragma once
// A service that the world steps at fixed points of the frame (physics, animation, particles).
// Systems are owned by whoever creates them and registered with the world for their lifetime.

namespace eng {

class GameObject;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After FixedUpdate in each fixed step.
    virtual void FixedStep(float dt) {}
    // After routines, before LateUpdate.
    virtual void Animate(float dt, float unscaledDt) {}
    // Before an object's components get OnDestroy; systems drop what they keep of it.
    virtual void ObjectDestroyed(GameObject& object) {}
    // Lower runs first.
    virtual int SystemOrder() const { return 0; }
};

}  // namespace eng
