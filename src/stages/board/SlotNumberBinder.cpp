/*
 * Keeps a cell's number as the id of its button target, and switches that button and the cursor
 * frame on and off.
 */
#include "stages/board/SlotNumberBinder.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(SlotNumberBinder)

void SlotNumberBinder::Fields(eng::FieldList<SlotNumberBinder>& f) {
    f("highlight", &SlotNumberBinder::Highlight)("target", &SlotNumberBinder::Target);
}

void SlotNumberBinder::Awake() {
    if (!Target) Target = Object().GetComponent<MenuButtonTarget>();
}

// Column 2, row 3 gives 2 x 5 + 3 = 13. Rows have to stay within 0 to 4, or two cells share a
// number.
void SlotNumberBinder::SetNumber(int column, int row) {
    if (MenuButtonTarget* t = Target.Get()) t->id = NumberOf(column, row);
}

int SlotNumberBinder::GetNumber() const {
    const MenuButtonTarget* t = Target.Get();
    return t ? t->id : 0;
}

void SlotNumberBinder::SetButtonOn(bool on) {
    if (MenuButtonTarget* t = Target.Get()) {
        t->inputEnabled = on;
        t->shown = on;
    }
}

void SlotNumberBinder::ShowHighlight(bool shown) {
    if (eng::GameObject* h = Highlight.Get()) h->SetActive(shown);
}

}  // namespace jiffy
