#pragma once
// A prop (a paper screen, a sugar wall) that breaks and disappears when a walker, a hazard or
// scenery touches it.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Rigidbody2D;
}

namespace jiffy {

enum class TouchState : int32_t { Intact = 0, Breaking = 1, Gone = 2 };

class TouchDestructible : public eng::Component, public eng::ContactListener2D {
public:
    StateMachine<TouchState> States;
    eng::Handle<eng::Rigidbody2D> Body;

    static void Fields(eng::FieldList<TouchDestructible>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    static bool Breaks(std::string_view otherName);
};

}  // namespace jiffy
