#pragma once
// Power arithmetic of the board. Power is a signed 32-bit number that saturates at its limits in place
// of wrapping, so a long run of multiplications can never turn a strong piece into a weak one.
#include <cstdint>

namespace jiffy::board {

int32_t SaturatingAdd(int32_t a, int32_t b);
int32_t SaturatingSubtract(int32_t a, int32_t b);
int32_t SaturatingMultiply(int32_t a, int32_t b);
// Truncates towards zero. A divisor of 0 leaves the power as it is: stage data must never hold one,
// and the rules refuse such a stage before play.
int32_t SaturatingDivide(int32_t a, int32_t b);

}  // namespace jiffy::board
