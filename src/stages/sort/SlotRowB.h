#pragma once
// The selection entries under the jars of the sorting-by-amounts stage (its children, left to right).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class SlotEntryB;

class SlotRowB : public eng::Component {
public:
    std::vector<eng::Handle<SlotEntryB>> entries;

    void Awake() override;
    int Count() const { return static_cast<int>(entries.size()); }
    SlotEntryB* Get(int i) const;
    // Every entry reset and placed at its jar's slot for `n` jars; the first `n` shown.
    void Layout(int n);
};

}  // namespace jiffy
