#pragma once
// A board's starting layout: columns of at most five cells, read left to right, row 0 first. Column 0
// holds only the player's piece; every other cell is an opponent or an operator. It also says which
// layouts a stage may ship with.
#include <cstdint>
#include <string>
#include <vector>

#include "BoardCell.h"

namespace jiffy::board {

inline constexpr int kRowsPerColumn = 5;

struct BoardLayout {
    std::vector<std::vector<Cell>> columns;

    int32_t PlayerPower() const;
    // Cells the piece must visit: every cell but the player's.
    int CellCount() const;
    int CountOf(CellKind kind) const;
    bool Uses(CellKind kind) const { return CountOf(kind) > 0; }

    // Every reason this layout cannot be played as a stage, in reading order; empty when it can. Refused:
    // no player alone in column 0, an empty or over-full column, nothing to visit, a second player,
    // a division by 0, and negative powers or values.
    std::vector<std::string> Problems() const;

    // Equal for two layouts that are the same puzzle: the same up to the order of cells within a
    // column and to which of the six opponent kinds stands where (they all fight alike).
    std::string CanonicalKey() const;

    bool operator==(const BoardLayout&) const = default;
};

}  // namespace jiffy::board
