#pragma once
// One board cell's number and what makes it selectable: the cursor frame shown on the cell under
// the cursor, and the button target through which the pointer clicks it. Cell number = column x 5
// + row.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class MenuButtonTarget;

class SlotNumberBinder : public eng::Component {
public:
    static constexpr int kRowsPerColumn = 5;

    eng::Handle<eng::GameObject> Highlight;
    eng::Handle<MenuButtonTarget> Target;  // the cell's own unless given

    static void Fields(eng::FieldList<SlotNumberBinder>& f);
    // The target defaults to the cell's own.
    void Awake() override;

    static int NumberOf(int column, int row) { return column * kRowsPerColumn + row; }
    void SetNumber(int column, int row);
    int GetNumber() const;
    // Buttons switched off and hidden: nothing can be clicked until the turn logic allows it.
    void SetButtonOn(bool on);
    void ShowHighlight(bool shown);
};

}  // namespace jiffy
