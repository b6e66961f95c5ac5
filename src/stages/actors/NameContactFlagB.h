#pragma once
// The zone flag that exempts nothing: any block overlapping it since the last physics step makes it
// read not clear.
#include "engine/physics3d/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "stages/actors/PhysicsStepLink.h"

namespace jiffy {

class NameContactFlagB : public eng::Component, public eng::ContactListener {
public:
    bool Clear = true;

    static void Fields(eng::FieldList<NameContactFlagB>& f) {}

    void OnEnable() override;
    void OnDisable() override;
    // Each physics step, before its contact messages.
    void PhysicsStep(float dt);
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerEnter(eng::Collider& other) override { OnTriggerStay(other); }

private:
    PhysicsStepLink step_;
};

}  // namespace jiffy
