#pragma once
// Ties a component's per-step work to the 3D physics steps themselves: the stage steps physics by
// hand, several steps in one frame at a low frame rate and none in some frames at a high one, so work
// meant for each step (a velocity, a sensor's timer) runs right before each step, not once a frame.
// A component attaches it when enabled and detaches it when disabled.
#include <functional>

namespace eng {
class World;
}

namespace jiffy {

class PhysicsStepLink {
public:
    PhysicsStepLink() = default;
    PhysicsStepLink(const PhysicsStepLink&) = delete;
    PhysicsStepLink& operator=(const PhysicsStepLink&) = delete;
    ~PhysicsStepLink() { Detach(); }

    // Nothing happens without a 3D physics world.
    void Attach(eng::World& world, std::function<void(float dt)> step);
    void Detach();
    bool Attached() const { return id_ != 0; }

private:
    eng::World* world_ = nullptr;
    int id_ = 0;
};

}  // namespace jiffy
