#pragma once
// What the zone flags share: a zone reads not clear when a block it counts overlapped it since the
// last physics step; each step clears it again, except while the game is paused.
#include <string>

#include "engine/physics3d/ContactListener.h"
#include "engine/scene/Component.h"
#include "stages/actors/PhysicsStepLink.h"

namespace jiffy {

class BlockZoneFlag : public eng::Component, public eng::ContactListener {
public:
    bool Clear = true;

    void OnEnable() override;
    void OnDisable() override;
    // Each physics step, before its contact messages.
    void PhysicsStep(float dt);
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerEnter(eng::Collider& other) override { OnTriggerStay(other); }

protected:
    // Whether an overlapping object of that name makes the zone read not clear.
    virtual bool Counts(const std::string& name) const = 0;

private:
    PhysicsStepLink step_;
};

}  // namespace jiffy
