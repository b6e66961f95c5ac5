#pragma once
#include <cstdint>

namespace jiffy {

// The course runner's states, collecting through the goal sequence.
enum class CourseRunnerState : int32_t {
    None = 0,
    Run = 1,
    Fall = 2,
    Land = 3,
    KnockBack = 4,
    Fail = 5,
    Launch = 6,
    GoalPause = 7,
    GoalShow = 8,
    GoalFade = 9,
    Cleared = 10,
    Done = 11,
};

}  // namespace jiffy
