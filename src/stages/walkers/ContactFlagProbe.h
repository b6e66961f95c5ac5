#pragma once
// A trigger area that tells whether anything but scenery and unseen objects overlapped it in the
// last physics step: a walker's path probe, a tally target's success probe.
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class ContactFlagProbe : public eng::Component, public eng::ContactListener2D {
public:
    bool Flag = false;

    static void Fields(eng::FieldList<ContactFlagProbe>&) {}
    void FixedUpdate() override;
    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override { OnTriggerStay2D(other); }
};

}  // namespace jiffy
