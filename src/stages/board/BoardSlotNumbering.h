#pragma once
// The board's slot grid: one column numbering per board column, left to right (its child columns,
// in order, when the prefab does not list them). The prefab gives five rows a column and at least
// as many columns as any stage needs.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class BoardColumnNumbering;
class CellHighlightView;

class BoardSlotNumbering : public eng::Component {
public:
    std::vector<eng::Handle<BoardColumnNumbering>> Columns;

    static void Fields(eng::FieldList<BoardSlotNumbering>& f);
    void Awake() override;
    BoardColumnNumbering* Column(int column) const;
    int Count() const { return static_cast<int>(Columns.size()); }
    CellHighlightView* Cell(int column, int row) const;
    // Numbers every cell (column x 5 + row) and switches every cell button off.
    void Assign();
};

}  // namespace jiffy
