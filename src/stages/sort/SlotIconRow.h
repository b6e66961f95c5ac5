#pragma once
// The gap icons between the columns of the sorting-by-units stage (its children, left to right); the
// row is as wide as the columns it stands between.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class SlotIcon;

class SlotIconRow : public eng::Component {
public:
    // Row width by number of gaps shown: a column pitch per gap (entry 0 stands for ten or more).
    static constexpr std::array<int, 10> kWidths = {1800, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800};

    std::vector<eng::Handle<SlotIcon>> icons;

    void Awake() override;
    int Count() const { return static_cast<int>(icons.size()); }
    SlotIcon* Get(int i) const;
    void Reset();
    void Show(int n);
};

}  // namespace jiffy
