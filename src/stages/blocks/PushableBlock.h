#pragma once
// A block of the block room. Selected, grabbed and pushed along its own axis, it slides at the push
// speed until something stops it (resting exactly where it touched, then on its cell), shakes when it
// bumps, waits a moment for a block crossing ahead in the lane, and once it slides into a lane zone
// it turns and rides the lane to the delivery, where it is recorded and removed.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "core/generic/StateMachine.h"
#include "engine/physics3d/ContactListener.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"
#include "stages/actors/PhysicsStepLink.h"
#include "stages/blocks/PushableBlockState.h"

namespace eng {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace jiffy {

class BlockSwitchStageBuilder;
class ContactCooldown;
class IndexedObjectToggle;
class MenuButtonTarget;
class NoiseShaker;
class ZoneTarget;

class PushableBlock : public AnimatedActor, public eng::ContactListener {
public:
    // Directions as pressed: up 0, down 1, left 2, right 3. Facings use the same numbers.
    static constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
    // [facing][pressed direction]: the arrow towards the front pushes forward, the opposite one
    // backward, the two across the block's axis do nothing.
    static constexpr std::array<std::array<int, 4>, 4> DirectionTable = {{
        {3, 4, 0, 0},  // facing up
        {4, 3, 0, 0},  // facing down
        {0, 0, 3, 4},  // facing left
        {0, 0, 4, 3},  // facing right
    }};
    static constexpr float kYieldLimit = 0.6f;     // at most this long waiting for a block ahead
    static constexpr float kYieldDistance = 3.5f;  // ... that crosses within this distance
    static constexpr float kStuckSeconds = 0.5f;
    static constexpr float kStillSquared = 1e-10f;
    static constexpr float kPushStateSeconds = 0.1f;
    static constexpr float kBumpShakeBlock = 0.1f, kBumpShakeWall = 0.05f;
    // The block's box: what it rests and slides on, and how far a touch may press in, so that the
    // contact registers.
    static constexpr float kHalfSide = 0.7f, kHeight = 0.9f, kTouchDepth = 0.002f;

    static constexpr const char* kPushSound = "blocks.slide";
    static constexpr const char* kBumpSound = "blocks.bump";
    static constexpr const char* kWallSound = "blocks.bump_wall";
    static constexpr const char* kStopSound = "blocks.stop";
    static constexpr const char* kHazardSound = "blocks.hazard";
    static constexpr const char* kDeliverSound = "blocks.deliver";
    static constexpr const char* kPushEffect = "board.land";
    static constexpr const char* kImpactEffect = "board.hit_stars";
    static constexpr const char* kHazardEffect = "board.hit_zap";

    eng::Handle<ContactCooldown> FrontSensor, BackSensor;
    eng::Handle<eng::GameObject> EffectHolder;
    eng::Handle<eng::GameObject> Marker;
    eng::Handle<IndexedObjectToggle> Arrows;
    bool GrabRequested = false;
    eng::Handle<eng::Rigidbody> Body;
    eng::Handle<eng::Collider> Shape;
    bool HitAtStart = false;
    bool Captured = false;
    float Speed = 0;
    glm::vec3 Direction{0, 0, 1};
    glm::vec3 LastPosition{0};
    bool Stuck = false;
    float StuckTime = 0;
    float YieldTime = 0;
    float TurnProgress = 0;
    eng::Handle<MenuButtonTarget> Button;
    eng::Handle<ZoneTarget> Zone;
    float StateTimer = 0;
    std::string ZoneName;
    StateMachine<PushableBlockState> States;
    // The order in which blocks came into the lane: of two lane blocks that wait for each other, the
    // earlier goes on.
    int LaneOrder = 0;

    static void Fields(eng::FieldList<PushableBlock>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;

    // One physics step: motion, stuck detection and the body's velocity, worked out for that step.
    void PhysicsStep(float dt);

    void SetActiveMarker(bool active);
    bool MarkerActive() const;
    void RequestGrab() { GrabRequested = true; }
    PushableBlockState State() const { return States.Current(); }

    int GetFacing() const;
    static int FacingOfYaw(float degrees);
    int GetPushDirection(bool forward) const;
    bool IsFacingFirstAxis() const { return GetFacing() < 2; }
    int GetZoneCode() const;
    int GetPushRule() const;
    float GetPushSpeed() const;
    float GetNudgeSpeed() const;
    float GetNudgeTime() const;
    bool IsYieldingAhead(bool forward, float dt);
    void ApplyConstraints();
    void ApplyAxisLock();
    bool InLane() const {
        return States.Current() == PushableBlockState::SteerToZone ||
               States.Current() == PushableBlockState::RideZone;
    }
    // The furthest the block can move along `way` within `distance` before it touches something solid.
    float FreeTravel(const glm::vec3& way, float distance) const;

private:
    BlockSwitchStageBuilder* Builder() const;
    void ProcessStates();
    void Enter(PushableBlockState s);
    void Tick(float dt);
    void TickIdle();
    void TickGrabbed();
    void ComputeMotion(float dt);
    bool FrontBlocked() const;
    void Bump(float shake, eng::GameObject* other, float otherShake);
    void SnapToCell();
    void SetShakeTimer(eng::GameObject& object, float seconds);

    PhysicsStepLink step_;
};

}  // namespace jiffy
