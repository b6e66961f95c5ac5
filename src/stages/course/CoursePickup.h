#pragma once
// Marks a course pickup whose trigger the runner switches off as it takes it, so that it counts once
// even while the runner still overlaps it.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Collider;
}

namespace jiffy {

class CoursePickup : public eng::Component {
public:
    eng::Handle<eng::Collider> Trigger;

    static void Fields(eng::FieldList<CoursePickup>& f);
    void Awake() override;
};

}  // namespace jiffy
