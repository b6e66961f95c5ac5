#pragma once
#include <cstdint>

namespace jiffy {

// What a figure of the course end does (value 10 is never entered).
enum class CourseNpcState : int32_t {
    Idle = 0,
    ReactLow = 1,
    Delay = 2,
    ReactHigh = 3,
    Pose = 4,
    RunAlong = 5,
    Hesitate = 6,
    RunAside = 7,
    ExtraFirst = 8,
    ExtraSecond = 9,
    Unused = 10,
};

}  // namespace jiffy
