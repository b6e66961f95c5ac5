/*
 * Computes in 64 bits, where no sum, difference or product of two 32-bit values overflows, then
 * clamps to the 32-bit range: 4,000,000,000 becomes 2,147,483,647.
 */
#include "Power.h"

#include <algorithm>
#include <limits>

namespace jiffy::board {
namespace {

int32_t Clamp(int64_t value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lo, hi));
}

}  // namespace

int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Clamp(int64_t{a} + b);
}
int32_t SaturatingSubtract(int32_t a, int32_t b) {
    return Clamp(int64_t{a} - b);
}
int32_t SaturatingMultiply(int32_t a, int32_t b) {
    return Clamp(int64_t{a} * b);
}

int32_t SaturatingDivide(int32_t a, int32_t b) {
    // Tested first, because integer division by zero is undefined.
    if (b == 0) return a;
    return Clamp(int64_t{a} / b);  // only the lowest value divided by -1 leaves the range
}

}  // namespace jiffy::board
