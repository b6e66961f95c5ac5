#pragma once
// One cell of the board's slot grid: whether it still holds something to visit, the piece standing
// on it, its three look parts (lit while its column is the cursor's) and its number binder. The
// cell hides itself once it holds nothing.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class BoardPiece;
class KeyedObjectSwitcher;
class SlotNumberBinder;

class CellHighlightView : public eng::Component {
public:
    static constexpr const char* kLitKey = "lit";
    static constexpr const char* kDimKey = "dim";

    bool Occupied = false;
    eng::Handle<BoardPiece> Occupant;
    std::vector<eng::Handle<KeyedObjectSwitcher>> LookParts;
    eng::Handle<SlotNumberBinder> NumberBinder;

    static void Fields(eng::FieldList<CellHighlightView>& f);
    void Awake() override;
    void Update() override;

    void SetHighlighted(bool on);
    void SetNumber(int column, int row);
    int GetNumber() const;
    SlotNumberBinder* Binder() const { return NumberBinder.Get(); }
};

}  // namespace jiffy
