/*
 * Registers the segment component and binds its object and figure references to content names, so
 * stage data can fill them.
 */
#include "stages/course/CourseSegment.h"

#include "engine/scene/ComponentRegistry.h"
#include "stages/course/CourseRunnerNpc.h"

namespace jiffy {

JIFFY_COMPONENT(CourseSegment)

void CourseSegment::Fields(eng::FieldList<CourseSegment>& f) {
    f("arrivalObject", &CourseSegment::ArrivalObject)("trackObject", &CourseSegment::TrackObject)(
        "npcs", &CourseSegment::Npcs)("extraNpcs", &CourseSegment::ExtraNpcs);
}

}  // namespace jiffy
