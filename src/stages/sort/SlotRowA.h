#pragma once
// The selection entries under the columns of the sorting-by-units stage (its children, left to right).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class SlotEntryA;

class SlotRowA : public eng::Component {
public:
    std::vector<eng::Handle<SlotEntryA>> entries;

    void Awake() override;
    int Count() const { return static_cast<int>(entries.size()); }
    SlotEntryA* Get(int i) const;
    void Reset();
    void SetVisibleCount(int n);
};

}  // namespace jiffy
