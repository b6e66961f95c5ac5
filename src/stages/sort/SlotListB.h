#pragma once
// The jars of the sorting-by-amounts stage (its children, left to right): laid out for a level's count
// and filled band by band by the builder.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class SortContainerB;

class SlotListB : public eng::Component {
public:
    std::vector<eng::Handle<SortContainerB>> containers;

    void Awake() override;
    int Count() const { return static_cast<int>(containers.size()); }
    SortContainerB* Get(int i) const;
    // Empties every jar, places each at its slot for `n` jars and shows the first `n`.
    void Layout(int n);
    void SetSegment(int i, int j, int amount, int colour);
};

}  // namespace jiffy
