#pragma once
// The cursor rules of the stage grid, apart from the view so that they can be reasoned about: a
// world's n stages fill rows of `columns` slots; the reachable slots are the first `reachable` of
// them (the first page while the second is closed). Left and right wrap inside the row, up and down
// wrap over the rows, a page jump moves five rows; a step onto a locked slot is refused, and a page
// jump onto one walks back toward where it came from to the nearest open slot.
#include <functional>

namespace jiffy {

struct StageGridCursor {
    int count = 0;      // stages of the world
    int reachable = 0;  // slots the cursor may reach
    int columns = 0;    // 0: the grid takes no directional input
    std::function<bool(int)> isOpen;

    static constexpr int kPageRows = 5;

    // Where the cursor goes from `slot` for a step (dx, dy), dy = +-5 for a page jump; -1 when the
    // move is refused (or there is nothing to move on).
    int Move(int slot, int dx, int dy) const;
    int Rows() const { return columns > 0 ? (reachable + columns - 1) / columns : 0; }
};

}  // namespace jiffy
