/*
 * Keeps one cell's object switched on or off to match Occupied, and hands the lit or dim key and
 * the cell number on to the components that show them. The number is not stored here: setting and
 * reading both go through the binder.
 */
#include "stages/board/CellHighlightView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/KeyedObjectSwitcher.h"
#include "stages/board/BoardPiece.h"
#include "stages/board/SlotNumberBinder.h"

namespace jiffy {

JIFFY_COMPONENT(CellHighlightView)

void CellHighlightView::Fields(eng::FieldList<CellHighlightView>& f) {
    f("lookParts", &CellHighlightView::LookParts)("numberBinder", &CellHighlightView::NumberBinder);
}

void CellHighlightView::Awake() {
    if (!NumberBinder) NumberBinder = Object().GetComponent<SlotNumberBinder>();
}

void CellHighlightView::Update() {
    if (Object().ActiveSelf() != Occupied) Object().SetActive(Occupied);
}

void CellHighlightView::SetHighlighted(bool on) {
    for (auto& part : LookParts) {
        if (KeyedObjectSwitcher* k = part.Get()) k->SetKey(on ? kLitKey : kDimKey);
    }
}

void CellHighlightView::SetNumber(int column, int row) {
    if (SlotNumberBinder* b = NumberBinder.Get()) b->SetNumber(column, row);
}

// Without a binder the result is 0, which is also the number of column 0, row 0.
int CellHighlightView::GetNumber() const {
    const SlotNumberBinder* b = NumberBinder.Get();
    return b ? b->GetNumber() : 0;
}

}  // namespace jiffy
