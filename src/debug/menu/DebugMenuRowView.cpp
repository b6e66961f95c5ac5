/*
 * Names the fields of the two row components for the engine, registers both components, and finds
 * the images behind an entry row's cells.
 */
#include "debug/menu/DebugMenuRowView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void DebugMenuRowView::Fields(eng::FieldList<DebugMenuRowView>& f) {
    f("labelCell", &DebugMenuRowView::labelCell)("valueCell", &DebugMenuRowView::valueCell)(
        "secondCell", &DebugMenuRowView::secondCell);
    f("label", &DebugMenuRowView::label)("value", &DebugMenuRowView::value)("second",
                                                                            &DebugMenuRowView::second);
}

// The result has three slots in the order label, value, second. A cell that is unset or has no
// Image gives nullptr instead of being left out, so an index keeps its meaning and the caller must
// check each pointer.
std::vector<eng::Image*> DebugMenuRowView::GetCellImages() const {
    std::vector<eng::Image*> out;
    for (const auto* cell : {&labelCell, &valueCell, &secondCell}) {
        eng::GameObject* o = cell->Get();
        out.push_back(o ? o->GetComponent<eng::Image>() : nullptr);
    }
    return out;
}

void DebugMenuPageRowView::Fields(eng::FieldList<DebugMenuPageRowView>& f) {
    f("image", &DebugMenuPageRowView::image)("title", &DebugMenuPageRowView::title);
}

JIFFY_COMPONENT(DebugMenuRowView)
JIFFY_COMPONENT(DebugMenuPageRowView)

}  // namespace jiffy
