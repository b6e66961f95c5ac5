#pragma once
// A trigger area that keeps the name of the last object (other than walkers and friends) that stayed
// in it during the last physics step.
#include <string>

#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class NameTriggerZone : public eng::Component, public eng::ContactListener2D {
public:
    bool Stale = false;
    std::string LastName;

    static void Fields(eng::FieldList<NameTriggerZone>&) {}
    void FixedUpdate() override;
    void OnTriggerStay2D(eng::Collider2D& other) override;
    bool HasFreshPrefixedContact() const;
};

}  // namespace jiffy
