#pragma once
// Sizes the shelf behind the jars of the sorting-by-amounts stage to the row of the level's jar count.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class SlotWidthFitB : public eng::Component {
public:
    float margin = 0;

    static void Fields(eng::FieldList<SlotWidthFitB>& f) { f("margin", &SlotWidthFitB::margin); }
    void LateUpdate() override;
};

}  // namespace jiffy
