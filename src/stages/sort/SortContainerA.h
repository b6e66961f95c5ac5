#pragma once
// One column of the sorting-by-units stage, and the puzzle's data for it: a stack of unit slots
// (bottom first), each holding 0 to 100 of one colour, with the anchors of its effects.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class BarGauge;

class SortContainerA : public eng::Component {
public:
    static constexpr const char* kContentEffect = "prefabs/stages/sort/effect_column_glow";
    static constexpr const char* kUnitEffect = "prefabs/stages/sort/effect_unit";

    std::vector<eng::Handle<BarGauge>> slots;
    eng::Handle<eng::GameObject> effectAnchor;
    eng::Handle<eng::GameObject> unitEffectAnchor;

    static void Fields(eng::FieldList<SortContainerA>& f);

    int SlotCount() const { return static_cast<int>(slots.size()); }
    BarGauge* Slot(int j) const;
    int GetAmount() const;
    int GetCapacity() const { return 100 * SlotCount(); }
    int GetFreeSpace() const { return GetCapacity() - GetAmount(); }
    int GetTopColour() const;
    int GetTopRun() const;
    bool IsMonochrome() const;
    int FindTakeIndex() const;
    int FindFillIndex() const;
    void RemoveFromTop(int count);
    void AddOnTop(int count, int colour);
    void ClearSlots();

    void PlayEffect();
    void ClearEffect();
    bool HasEffect() const;
    void PlayUnitEffect();
};

}  // namespace jiffy
