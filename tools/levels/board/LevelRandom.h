#pragma once
// The stage maker's random numbers (SplitMix64): the same seed gives the same numbers on every
// machine and standard library, so the stages can be remade exactly.
#include <cstdint>

namespace jiffy::board {

class LevelRandom {
public:
    explicit LevelRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform in [lo, hi]; lo when the range is empty.
    int32_t Between(int32_t lo, int32_t hi);
    // True with the given chance (0 to 1).
    bool Chance(double chance);

private:
    uint64_t state_;
};

}  // namespace jiffy::board
