#pragma once
// The columns of the sorting-by-units stage (its children, left to right).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class SortContainerA;

class SlotListA : public eng::Component {
public:
    std::vector<eng::Handle<SortContainerA>> containers;

    void Awake() override;
    int Count() const { return static_cast<int>(containers.size()); }
    SortContainerA* Get(int i) const;
    void Reset();
    void SetVisibleCount(int n);
    // A slot past the column's height is a data error: logged, nothing set.
    void SetUnit(int i, int j, int value, int colour);
};

}  // namespace jiffy
