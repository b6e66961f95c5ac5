#pragma once
// The segments of the course end in course order, one per course tier 0 to 4: where each starts, how
// much of the way to one is left, and the switches that hide and reveal their parts and figures.
// Indices outside the table and empty entries are skipped by every switch.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class CourseSegment;
enum class CourseNpcState : int32_t;

class CourseSegmentTable : public eng::Component {
public:
    static constexpr float kOriginBehind = 15.5f;  // the course origin, before segment 0's start

    std::vector<eng::Handle<CourseSegment>> Segments;

    static void Fields(eng::FieldList<CourseSegmentTable>& f);

    int GetSegmentCount() const { return static_cast<int>(Segments.size()); }
    float GetSegmentStartZ(int index) const;
    // 1 at the course origin and before it, 0 at the segment's start and beyond.
    float GetRemainingFraction(int index, float z) const;

    void SetSegmentActive(int index, bool on);
    void SetPartActive(int index, bool on);
    void SetNpcsActive(int index, bool on);
    void SetPropsActive(int index, bool on);
    void ShowSegment(int index, bool on);
    // Requests `state` on every figure of the segment: states 8 and up on the extra group, the rest on
    // the first.
    void RequestNpcState(int index, CourseNpcState state);

private:
    CourseSegment* At(int index) const;
};

}  // namespace jiffy
