#pragma once
// One stretch of the course end, the goal of one course tier: the arrival object shown when the
// runner's launch run reaches it, its track, and two groups of figures that react at the goal.
// Its start lies 6.25 before its own object's position.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class CourseRunnerNpc;

class CourseSegment : public eng::Component {
public:
    static constexpr float kStartBehind = 6.25f;

    eng::Handle<eng::GameObject> ArrivalObject;
    eng::Handle<eng::GameObject> TrackObject;
    std::vector<eng::Handle<CourseRunnerNpc>> Npcs;
    std::vector<eng::Handle<CourseRunnerNpc>> ExtraNpcs;

    static void Fields(eng::FieldList<CourseSegment>& f);
};

}  // namespace jiffy
