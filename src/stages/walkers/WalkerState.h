#pragma once
// The states of the two lead walkers.
#include <cstdint>

namespace jiffy {

enum class WalkerState : int32_t {
    Stand = 0,
    Fall = 1,
    Land = 2,
    CaughtShort = 3,
    CaughtLong = 4,
    Die = 5,
    Goal = 6,
    Finished = 7,
};

}  // namespace jiffy
