/*
 * Fills an unset trigger handle with the object's own collider on waking, and keeps one that the
 * stage data has set.
 */
#include "stages/course/CoursePickup.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(CoursePickup)

void CoursePickup::Fields(eng::FieldList<CoursePickup>& f) {
    f("trigger", &CoursePickup::Trigger);
}

void CoursePickup::Awake() {
    if (!Trigger) Trigger = Object().GetComponent<eng::Collider>();
}

}  // namespace jiffy
