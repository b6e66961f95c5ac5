#pragma once
// A zone that notices blocks: reads not clear when a block overlapped it since the last physics step
// (the guard's beat, the gate's plates). It never counts the exempt object.
#include <vector>
#include "engine/physics3d/ContactListener.h"
#include "engine/scene/Component.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/PhysicsStepLink.h"

namespace jiffy {

class NameContactFlag : public eng::Component, public eng::ContactListener {
public:
    bool Clear = true;
    // Flags on the other cells of one zone: the zone is clear only when all of them are.
    std::vector<eng::Handle<NameContactFlag>> Parts;

    bool IsClear() const;

    static void Fields(eng::FieldList<NameContactFlag>& f) {}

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
