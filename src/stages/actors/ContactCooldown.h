#pragma once
// A contact sensor at one face of a block: a trigger that reads busy for 0.1 s after it last touched
// a wall, the hazard, the gate or another block (never its own block), and clear once that has run
// out in physics time.
#include "engine/physics3d/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/PhysicsStepLink.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class ContactCooldown : public eng::Component, public eng::ContactListener {
public:
    static constexpr float kHoldSeconds = 0.1f;

    float Timer = 0;
    // The last block it touched.
    eng::Handle<eng::GameObject> LastBlock;

    static void Fields(eng::FieldList<ContactCooldown>& f) {}

    bool IsClear() const { return Timer <= 0; }
    // Whether an object of that name keeps the sensor busy.
    static bool Counts(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    // Each physics step, before its contact messages.
    void PhysicsStep(float dt);
    void OnTriggerStay(eng::Collider& other) override;

private:
    PhysicsStepLink step_;
};

}  // namespace jiffy
