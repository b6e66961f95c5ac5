#pragma once
// The registry of the board's cells that the turn logic works on: per layout column, the cell views
// still in the grid, row 0 first. Made over the slot grid, whose surplus cells and columns it
// destroys. Removing a cell closes the rows up and renumbers the grid; clearing one only empties it.
#include <vector>

#include "core/data/LevelRecordTables.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class BoardSlotNumbering;
class CellHighlightView;

class BoardColumns {
public:
    BoardColumns() = default;
    BoardColumns(const std::vector<BoardColumnSpec>& layout, BoardSlotNumbering* grid);

    CellHighlightView* Get(int column, int row) const;
    // Destroys the occupant; the cell stays in the lists, empty, and hides itself. False without a cell.
    bool Clear(int column, int row);
    // Destroys the occupant and the cell; the rows below move up by one and the grid is renumbered.
    void Remove(int column, int row);
    int CountInColumn(int column) const;
    int CountAll() const;
    int GetColumnLength(int column) const;
    int ColumnCount() const { return static_cast<int>(Cells.size()); }

    std::vector<std::vector<eng::Handle<CellHighlightView>>> Cells;
    eng::Handle<BoardSlotNumbering> Grid;

private:
    void ReleaseOccupant(CellHighlightView* cell);
};

}  // namespace jiffy
