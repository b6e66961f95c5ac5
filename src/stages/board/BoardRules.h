#pragma once
// The board's rules of a meeting, the same as the stage solver's: what the piece does with a cell
// and the power it has afterwards. Power saturates at the limits of a signed 32-bit number in place
// of wrapping round, so a long run of products can never turn a strong piece weak.
#include <cstdint>

#include "stages/board/BoardCellKind.h"

namespace jiffy {

// The turn director's action numbers.
enum class BoardAction : int32_t { Take = 0, Lose = 2, Reduce = 4 };

struct BoardRules {
    // Add and multiply take; subtract and divide reduce; an opponent is taken only when weaker.
    static BoardAction ChooseAction(BoardCellKind kind, int32_t occupantPower, int32_t power);
    // The power after meeting the cell: subtraction stops at 0, division truncates, a lost fight is 0.
    static int32_t Apply(BoardCellKind kind, BoardAction action, int32_t power, int32_t value);

    static int32_t Add(int32_t a, int32_t b);
    static int32_t Subtract(int32_t a, int32_t b);
    static int32_t Multiply(int32_t a, int32_t b);
    // A divisor of 0 leaves the power as it is; the content test refuses such stages.
    static int32_t Divide(int32_t a, int32_t b);
};

}  // namespace jiffy
