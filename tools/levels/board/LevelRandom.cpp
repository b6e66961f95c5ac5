/*
 * Advances one 64-bit state per draw, so the order of calls decides the results.
 */
#include "LevelRandom.h"

namespace jiffy::board {

uint64_t LevelRandom::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int32_t LevelRandom::Between(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    // Widened first, as hi - lo can overflow int32_t; -2 to 3 gives 6 values.
    const uint64_t span = static_cast<uint64_t>(int64_t{hi} - lo) + 1;
    return static_cast<int32_t>(lo + static_cast<int64_t>(Next() % span));
}

bool LevelRandom::Chance(double chance) {
    // The top 53 bits give a value in [0, 1), so 0 never succeeds and 1 always does.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53 < chance;
}

}  // namespace jiffy::board
