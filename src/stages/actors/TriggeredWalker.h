#pragma once
// A figure that patrols a beat: it walks out along its starting heading for its walk time, walks back
// home and starts again. A block in its zone (its sensor) stops it: it reacts, and once the zone has
// been clear for a second it goes on with the walk it was in. After the stage is decided it idles.
#include <glm/glm.hpp>

#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace jiffy {

class NameContactFlag;

enum class TriggeredWalkerState { None = 0, Wait = 1, WalkOut = 2, WalkBack = 3, Blocked = 4, Recover = 5 };

class TriggeredWalker : public AnimatedActor {
public:
    static constexpr const char* kWalkState = "Walk";
    static constexpr const char* kBlockedState = "Blocked";
    static constexpr const char* kRecoverState = "Recover";
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kBlockedSound = "walkers.blocked";
    static constexpr const char* kRecoverSound = "walkers.recover";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHomeReach = 0.25f;
    static constexpr float kTurnRate = 4.0f;

    eng::Handle<NameContactFlag> Sensor;
    float MoveSpeed = 0.3f;
    float WalkTime = 5.0f;
    float RecoverTimer = 0;
    glm::vec3 HomePosition{0};
    glm::vec3 HomeForward{0, 0, 1};
    float WalkTimer = 0;
    bool Returning = false;
    float Speed = 0;
    glm::vec3 Direction{0, 0, 1};
    StateMachine<TriggeredWalkerState> States;

    static void Fields(eng::FieldList<TriggeredWalker>& f) {
        f("sensor", &TriggeredWalker::Sensor)("moveSpeed", &TriggeredWalker::MoveSpeed)(
            "walkTime", &TriggeredWalker::WalkTime);
    }

    void Awake() override;
    void Update() override;

    const glm::vec3& GetHomePosition() const { return HomePosition; }
    const glm::vec3& GetHomeForward() const { return HomeForward; }
    float GetSpeed() const { return Speed; }
    void DestroyChildrenNamed(const std::string& name);
    bool SensorClear() const;

private:
    void Enter(TriggeredWalkerState s);
    void Step(float dt);
    void UpdateMotion(float dt);
    void Move(float dt);

    bool idling_ = false;
};

}  // namespace jiffy
