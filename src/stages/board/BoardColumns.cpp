/*
 * Trims the slot grid to the level's layout and keeps its own lists of the cells that remain.
 * Lookups go through Get, which answers null outside the lists, so the editing calls can bail out
 * early. The grid's columns hold a second list of the same cells, and a removal has to update
 * both.
 */
#include "stages/board/BoardColumns.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/board/BoardColumnNumbering.h"
#include "stages/board/BoardPiece.h"
#include "stages/board/BoardSlotNumbering.h"
#include "stages/board/CellHighlightView.h"
#include "stages/board/PowerLabel.h"

namespace jiffy {

BoardColumns::BoardColumns(const std::vector<BoardColumnSpec>& layout, BoardSlotNumbering* grid)
    : Grid(grid) {
    // Without a grid the registry stays empty: lookups give null and counts give 0.
    if (!grid) return;
    const int n = static_cast<int>(layout.size());
    for (int i = 0; i < n && i < grid->Count(); ++i) {
        BoardColumnNumbering* column = grid->Column(i);
        if (!column) continue;
        const int used = static_cast<int>(layout[static_cast<size_t>(i)].cells.size());
        // Surplus cells go from the back, so the remaining rows keep their indices: 5 cells for a
        // layout of 3 leave rows 0 to 2. A column shorter than its layout is not extended.
        while (column->Count() > used) {
            if (CellHighlightView* c = column->Cells.back().Get()) c->GetWorld().Destroy(c->Object());
            column->Cells.pop_back();
        }
        std::vector<eng::Handle<CellHighlightView>> holders;
        holders.reserve(static_cast<size_t>(column->Count()));
        for (int row = 0; row < column->Count(); ++row) holders.emplace_back(column->Cell(row));
        Cells.push_back(std::move(holders));
    }
    while (grid->Count() > n) {
        if (BoardColumnNumbering* c = grid->Columns.back().Get()) c->GetWorld().Destroy(c->Object());
        grid->Columns.pop_back();
    }
}

CellHighlightView* BoardColumns::Get(int column, int row) const {
    if (column < 0 || column >= ColumnCount()) return nullptr;
    const auto& c = Cells[static_cast<size_t>(column)];
    if (row < 0 || row >= static_cast<int>(c.size())) return nullptr;
    return c[static_cast<size_t>(row)].Get();
}

void BoardColumns::ReleaseOccupant(CellHighlightView* cell) {
    if (!cell) return;
    BoardPiece* occupant = cell->Occupant.Get();
    if (!occupant) return;
    // The label is spawned under the stage canvas, not under the piece, so it has to be destroyed
    // separately.
    if (PowerLabel* label = occupant->Label.Get()) label->GetWorld().Destroy(label->Object());
    occupant->GetWorld().Destroy(occupant->Object());
}

bool BoardColumns::Clear(int column, int row) {
    CellHighlightView* cell = Get(column, row);
    ReleaseOccupant(cell);
    if (!cell) return false;
    cell->Occupied = false;
    return true;
}

void BoardColumns::Remove(int column, int row) {
    CellHighlightView* cell = Get(column, row);
    ReleaseOccupant(cell);
    if (!cell) return;
    cell->GetWorld().Destroy(cell->Object());
    // The grid's list must lose the cell before Assign, which numbers what is left. Removing row 1
    // of 4 turns rows 2 and 3 into 1 and 2.
    if (BoardSlotNumbering* grid = Grid.Get()) {
        if (BoardColumnNumbering* c = grid->Column(column)) {
            auto& list = c->Cells;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->Get() == cell) {
                    list.erase(it);
                    break;
                }
            }
        }
        grid->Assign();
    }
    // The early return above guarantees that column and row are valid indices here.
    auto& holders = Cells[static_cast<size_t>(column)];
    holders.erase(holders.begin() + row);
}

// Counts occupied cells, so Clear lowers it, whereas GetColumnLength also counts empty cells and
// changes only with Remove.
int BoardColumns::CountInColumn(int column) const {
    if (column < 0 || column >= ColumnCount()) return 0;
    int n = 0;
    for (const auto& h : Cells[static_cast<size_t>(column)]) {
        if (const CellHighlightView* c = h.Get(); c && c->Occupied) ++n;
    }
    return n;
}

int BoardColumns::CountAll() const {
    int n = 0;
    for (int i = 0; i < ColumnCount(); ++i) n += CountInColumn(i);
    return n;
}

int BoardColumns::GetColumnLength(int column) const {
    if (column < 0 || column >= ColumnCount()) return 0;
    return static_cast<int>(Cells[static_cast<size_t>(column)].size());
}

}  // namespace jiffy
