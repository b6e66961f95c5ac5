#pragma once
// One column of the board's slot grid: its cell views, row 0 first (its child cells, in order, when
// the prefab does not list them).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class CellHighlightView;

class BoardColumnNumbering : public eng::Component {
public:
    std::vector<eng::Handle<CellHighlightView>> Cells;

    static void Fields(eng::FieldList<BoardColumnNumbering>& f);
    void Awake() override;
    CellHighlightView* Cell(int row) const;
    int Count() const { return static_cast<int>(Cells.size()); }
    // Numbers every cell as this column's and switches its button off.
    void SetColumn(int column);
};

}  // namespace jiffy
