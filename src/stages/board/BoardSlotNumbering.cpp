/*
 * Looks up and numbers the board's cells by column and row: Awake settles the column list, Column
 * does the column bounds check, Cell goes through it, and Assign gives each column found its own
 * index.
 */
#include "stages/board/BoardSlotNumbering.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/board/BoardColumnNumbering.h"

namespace jiffy {

JIFFY_COMPONENT(BoardSlotNumbering)

void BoardSlotNumbering::Fields(eng::FieldList<BoardSlotNumbering>& f) {
    f("columns", &BoardSlotNumbering::Columns);
}

void BoardSlotNumbering::Awake() {
    // A list filled from content wins; child columns stand in only when it is empty.
    if (!Columns.empty()) return;
    for (const auto& child : Object().Children()) {
        if (auto* c = child->GetComponent<BoardColumnNumbering>()) Columns.emplace_back(c);
    }
}

BoardColumnNumbering* BoardSlotNumbering::Column(int column) const {
    if (column < 0 || column >= Count()) return nullptr;
    return Columns[static_cast<size_t>(column)].Get();
}

CellHighlightView* BoardSlotNumbering::Cell(int column, int row) const {
    BoardColumnNumbering* c = Column(column);
    return c ? c->Cell(row) : nullptr;
}

void BoardSlotNumbering::Assign() {
    for (int i = 0; i < Count(); ++i) {
        if (BoardColumnNumbering* c = Column(i)) c->SetColumn(i);
    }
}

}  // namespace jiffy
