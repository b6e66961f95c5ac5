#pragma once
// The root of a stage scene shared by several kinds: each kind's builder stands on a child of its
// own, inactive in the prefab; on awakening the switch turns on the child of the kind being
// entered, so that only that builder starts.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class StageKindSwitch : public eng::Component {
public:
    // Pairs: the stage kind (0 for the burst stage, which has none) and the name of its child.
    std::vector<int> kinds;
    std::vector<std::string> children;

    static void Fields(eng::FieldList<StageKindSwitch>& f);
    void Awake() override;
    // The child for a kind; empty when the scene has none.
    std::string ChildFor(int kind) const;
};

}  // namespace jiffy
