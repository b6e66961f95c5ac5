/*
 * Collects the gap icons among its children at Awake, numbers them by position and shows as many
 * as a level needs.
 */
#include "stages/sort/SlotIconRow.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/sort/ChildList.h"
#include "stages/sort/SlotIcon.h"

namespace jiffy {

JIFFY_COMPONENT(SlotIconRow)

void SlotIconRow::Awake() {
    icons = ChildComponents<SlotIcon>(Object());
}

SlotIcon* SlotIconRow::Get(int i) const {
    return At(icons, i);
}

void SlotIconRow::Reset() {
    for (int i = 0; i < Count(); ++i)
        if (SlotIcon* icon = Get(i)) icon->SetIndex(i);
}

void SlotIconRow::Show(int n) {
    for (int i = 0; i < Count(); ++i)
        if (SlotIcon* icon = Get(i)) icon->Object().SetActive(i < n);
    if (auto* rect = Object().GetComponent<eng::RectTransform>()) {
        // Three gaps give kWidths[3] = 600. A count outside the table, such as 10 or -1, falls
        // back to entry 0, which is 1800.
        const int width =
            n >= 0 && n < static_cast<int>(kWidths.size()) ? kWidths[static_cast<size_t>(n)] : kWidths[0];
        rect->sizeDelta.x = static_cast<float>(width);
    }
}

}  // namespace jiffy
