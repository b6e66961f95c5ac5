#pragma once
// Keeps a pressure plate in sight while a block stands on it: a block is wider than the plate and
// hides it, so the plate's ring of light is raised onto the block's top for as long as the plate's
// cell of the gate zone notices a block, and the ring pulses gently so that it reads as a signal.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class NameContactFlag;

class PlateCoverMarker : public eng::Component {
public:
    eng::Handle<NameContactFlag> Sensor;   // the plate's own cell of the gate zone
    eng::Handle<eng::GameObject> Covered;  // shown while a block stands on the plate

    static constexpr float kPulseSeconds = 1.2f, kPulseScale = 0.06f;

    static void Fields(eng::FieldList<PlateCoverMarker>& f) {}

    bool IsCovered() const;
    void Update() override;

private:
    float time_ = 0;
};

}  // namespace jiffy
