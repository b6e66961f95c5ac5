#pragma once
// Keeps its object at the main camera's x and y (a backdrop that travels with the view).
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class FollowMainCameraXY : public eng::Component {
public:
    static void Fields(eng::FieldList<FollowMainCameraXY>&) {}
    void LateUpdate() override;
};

}  // namespace jiffy
