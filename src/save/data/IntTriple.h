#pragma once
// Three ints; the player card (icon id, first and second title word id) is one.
#include <cstdint>

namespace jiffy {

struct IntTriple {
    int32_t First = 1;
    int32_t Second = 1;
    int32_t Third = 1;

    IntTriple() = default;
    IntTriple(int32_t first, int32_t second, int32_t third) : First(first), Second(second), Third(third) {}
    bool operator==(const IntTriple&) const = default;
};

}  // namespace jiffy
