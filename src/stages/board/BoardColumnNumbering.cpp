/*
 * Holds one column's cells by row and hands each its column and row number, the row being its
 * index in the list.
 */
#include "stages/board/BoardColumnNumbering.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/board/CellHighlightView.h"
#include "stages/board/SlotNumberBinder.h"

namespace jiffy {

JIFFY_COMPONENT(BoardColumnNumbering)

void BoardColumnNumbering::Fields(eng::FieldList<BoardColumnNumbering>& f) {
    f("cells", &BoardColumnNumbering::Cells);
}

// Cells listed in the prefab win; otherwise direct children with the view are taken, and their
// order becomes the row order.
void BoardColumnNumbering::Awake() {
    if (!Cells.empty()) return;
    for (const auto& child : Object().Children()) {
        if (auto* c = child->GetComponent<CellHighlightView>()) Cells.emplace_back(c);
    }
}

CellHighlightView* BoardColumnNumbering::Cell(int row) const {
    if (row < 0 || row >= Count()) return nullptr;
    return Cells[static_cast<size_t>(row)].Get();
}

void BoardColumnNumbering::SetColumn(int column) {
    for (int row = 0; row < Count(); ++row) {
        // An empty handle is skipped but still uses up its row number.
        if (CellHighlightView* c = Cell(row)) {
            c->SetNumber(column, row);
            if (SlotNumberBinder* b = c->Binder()) b->SetButtonOn(false);
        }
    }
}

}  // namespace jiffy
