#pragma once
// Turns a flat sign or label so that its face, drawn towards -z, faces the main camera in the
// vertical plane through its own x: it looks at its own place mirrored away from the camera in y and
// z, so it tilts with the camera's height but never turns left or right after it.
#include "engine/scene/Component.h"

namespace jiffy {

class MirrorLookAtCamera : public eng::Component {
public:
    void LateUpdate() override;
};

}  // namespace jiffy
