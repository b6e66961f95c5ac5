#pragma once
// The states of the board's turn director, in the order a turn runs through them.
#include <cstdint>

namespace jiffy {

enum class BoardTurnState : int32_t {
    ChooseCell = 0,
    Leave = 1,
    Arrive = 2,
    Engage = 3,
    HoldA = 4,
    HoldB = 5,
    Resolve = 6,
    Vanish = 7,
    Apply = 8,
    StepBack = 9,
    Return = 10,
    RemoveCell = 11,
    Cleared = 12,
    Failed = 13,
    Done = 14,
};

struct BoardCellRef {
    int Column = 0;
    int Row = 0;
    bool operator==(const BoardCellRef&) const = default;
};

}  // namespace jiffy
