#pragma once
// A gate: a wall while its zone is empty. A block in the zone opens it; once the opening has played
// it lets blocks through, and after its zone has been clear for more than a second it closes again
// (opening at once if a block comes back while it closes).
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Collider;
}

namespace jiffy {

class NameContactFlag;

enum class ToggleColliderState { None = 0, Closed = 1, Open = 2, Closing = 3 };

class ToggleColliderActor : public AnimatedActor {
public:
    static constexpr const char* kClosedState = "Closed";
    static constexpr const char* kOpeningState = "Opening";
    static constexpr const char* kClosingState = "Closing";
    static constexpr const char* kOpenSound = "blocks.gate";
    static constexpr const char* kCloseSound = "blocks.stop";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kClearBeforeClosing = 1.0f;

    eng::Handle<NameContactFlag> Sensor;
    eng::Handle<eng::Collider> Shape;
    float ClearTime = 0;
    StateMachine<ToggleColliderState> States;

    static void Fields(eng::FieldList<ToggleColliderActor>& f) { f("sensor", &ToggleColliderActor::Sensor); }

    void Awake() override;
    void Update() override;
    bool SensorClear() const;

private:
    void SetSolid(bool solid);
};

}  // namespace jiffy
