#pragma once
// Keeps its object turned exactly as the main camera is, so that a flat picture or label stays square
// to the view (a billboard that leans with the camera instead of turning towards it).
#include "engine/scene/Component.h"

namespace jiffy {

class CopyCameraRotation : public eng::Component {
public:
    void LateUpdate() override;
};

}  // namespace jiffy
