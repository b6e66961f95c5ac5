/*
 * Turns the positions of the segments' objects into starts and progress along z, and passes on/off
 * switches and state requests to the segments' parts. Each lookup goes through one checked
 * accessor that yields null for an index outside the list, so callers need no range test. Nothing
 * is cached: starts are read from the transforms at each call.
 */
#include "stages/course/CourseSegmentTable.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/course/CourseRunnerNpc.h"
#include "stages/course/CourseSegment.h"

namespace jiffy {

JIFFY_COMPONENT(CourseSegmentTable)

void CourseSegmentTable::Fields(eng::FieldList<CourseSegmentTable>& f) {
    f("segments", &CourseSegmentTable::Segments);
}

CourseSegment* CourseSegmentTable::At(int index) const {
    if (index < 0 || index >= GetSegmentCount()) return nullptr;
    return Segments[static_cast<size_t>(index)].Get();
}

// A missing segment gives 0, which a caller cannot tell from a real start at 0.
float CourseSegmentTable::GetSegmentStartZ(int index) const {
    const CourseSegment* s = At(index);
    return s ? s->GetTransform().Position().z - CourseSegment::kStartBehind : 0.0f;
}

float CourseSegmentTable::GetRemainingFraction(int index, float z) const {
    // With segment 0's object at z 106.25, its start is 100 and the origin 84.5; at z 92.25 half
    // of the 15.5 is covered, so 0.5 is left.
    const float origin = GetSegmentStartZ(0) - kOriginBehind;
    const float span = GetSegmentStartZ(index) - origin;
    // A span of zero or less, which a missing segment can give, cannot be divided by, so the
    // answer becomes a plain before-or-past test.
    if (span <= 0) return z < origin ? 1.0f : 0.0f;
    const float t = std::clamp((z - origin) / span, 0.0f, 1.0f);
    return 1.0f - t;
}

void CourseSegmentTable::SetSegmentActive(int index, bool on) {
    if (CourseSegment* s = At(index))
        if (eng::GameObject* o = s->ArrivalObject.Get()) o->SetActive(on);
}

void CourseSegmentTable::SetPartActive(int index, bool on) {
    if (CourseSegment* s = At(index))
        if (eng::GameObject* o = s->TrackObject.Get()) o->SetActive(on);
}

void CourseSegmentTable::SetNpcsActive(int index, bool on) {
    if (CourseSegment* s = At(index))
        for (auto& n : s->Npcs)
            if (CourseRunnerNpc* npc = n.Get()) npc->Object().SetActive(on);
}

void CourseSegmentTable::SetPropsActive(int index, bool on) {
    if (CourseSegment* s = At(index))
        for (auto& n : s->ExtraNpcs)
            if (CourseRunnerNpc* npc = n.Get()) npc->Object().SetActive(on);
}

void CourseSegmentTable::ShowSegment(int index, bool on) {
    SetSegmentActive(index, on);
    SetPartActive(index, on);
    SetNpcsActive(index, on);
    SetPropsActive(index, on);
}

void CourseSegmentTable::RequestNpcState(int index, CourseNpcState state) {
    CourseSegment* s = At(index);
    if (!s) return;
    auto& group = state == CourseNpcState::ExtraFirst ? s->ExtraNpcs : s->Npcs;
    for (auto& n : group)
        if (CourseRunnerNpc* npc = n.Get()) npc->States.Request(state);
}

}  // namespace jiffy
