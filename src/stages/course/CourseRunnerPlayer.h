#pragma once
// The player's runner of the course: a body that runs forward along +z by itself, jumps on the one
// action button at the cost of part of the amount it carries, gains and loses amount by touching
// the named objects of the course, is knocked back by obstacles and fails when hit with nothing
// carried. After the finish line its launch run climbs toward the end segment that its tier picks,
// then it plays the goal sequence and clears the stage. It keeps the course HUD (count label and
// tier badge), the stack of markers over its head and the stage camera.
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/generic/StateMachine.h"
#include "engine/physics3d/ContactListener.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"
#include "stages/course/CourseRunnerState.h"

namespace eng {
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;
class World;
}  // namespace eng

namespace jiffy {

struct CourseStageRecord;
struct TuningConfigAsset;
class CourseSegmentTable;
class CourseStageBuilder;
enum class CourseNpcState : int32_t;

class CourseRunnerPlayer : public AnimatedActor, public eng::ContactListener {
public:
    static constexpr glm::vec3 kGravity{0, -50, 0};
    static constexpr float kMass = 80;
    static constexpr float kLaunchClimb = 0.72f;  // the launch run rises this much per unit forward
    static constexpr float kLandTime = 0.1f;
    static constexpr float kInvulnerableTime = 0.2f;
    static constexpr float kStopTime = 1.0f;
    static constexpr float kRunOutTime = 0.5f;
    static constexpr float kClearedTime = 3.0f;
    static constexpr float kMarkerSpacing = 0.18f;
    static constexpr int kMarkerLimit = 10;
    static constexpr unsigned kUprightConstraints = 112;  // every rotation frozen
    static constexpr unsigned kToppleConstraints = 96;    // free to tip over about x

    eng::Handle<eng::Rigidbody> Body;
    eng::Handle<eng::CapsuleCollider> Capsule;
    glm::vec3 CapsuleCentre{0, 1, 0};
    float CapsuleRadius = 0.5f;
    float CapsuleHeight = 2;
    glm::vec3 VelocityStep{0};
    float AnimationSpeed = 1;
    eng::Handle<eng::GameObject> BadgeAnchor;
    bool Collecting = false;
    eng::Handle<eng::GameObject> CameraAnchor;
    eng::Handle<eng::GameObject> MarkerParent;
    StateMachine<CourseRunnerState> States;
    float SequenceTimer = 0;
    float HoldTime = 0;
    float ActionCooldown = 0;
    float HopTimer = 0;
    int32_t FloorKind = 1;
    float LandTimer = 0;
    float KnockTimer = 0;
    float StopTimer = 0;
    bool Finished = false;
    float RunOutTimer = 0;
    bool Out = false;
    bool ReachedGoal = false;
    float BoostTimer = 0;
    float BoostEffectInterval = 0.1f;
    float BoostEffectTimer = 0;
    float InvulnerableTimer = 0;
    std::vector<eng::Handle<eng::GameObject>> Markers;
    float CameraRamp = 1;

    static void Fields(eng::FieldList<CourseRunnerPlayer>& f);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The physics step: run by the 3D physics at the top of each of its steps.
    void PhysicsStep();
    void LateUpdate() override;

    // Contacts (by the other object's name).
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionStay(const eng::Collision& collision) override { ClassifyFloorContact(collision); }
    void OnCollisionExit(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;
    void ClassifyFloorContact(const eng::Collision& collision);
    void EnsureBoostFollower();

    void EnterStates();
    void UpdateState(float dt);
    void ComputeMotion(float dt);
    bool ReadAction(float dt);

    void AddAmount(int n);
    void RemoveAmount(int n);
    void LoseAmount(int n);
    void ResetAmount();
    int GetAmount() const;
    void SetAmount(int n);

    const CourseStageRecord* GetLevel() const;
    int GetTier() const;
    float GetRemainingFraction() const;
    int GetShownAmount() const;
    bool HasReachedGoal() const;

    void UpdateHud();
    void UpdateMarkerStack(int n);
    static int MarkerCountFor(int amount);

    glm::vec3 GetCameraFocus() const;
    void SnapCamera();
    void FollowCamera(float dt);

    bool IsGrounded();
    void ShapeCollider();
    void ApplyJumpImpulse();
    void ApplyHopImpulse();
    void ApplyKnockImpulse();
    void ApplyFailImpulses();

    void PlayRunAnimation();
    void RefreshRunAnimation();
    void PlayFallAnimation();
    void PlayTierSound();
    void PlayGoalReaction();
    void PlayFinalPose();
    void PlayGoalMusic();
    void SpawnActionEffect();
    void SpawnBoostEffect();
    void RemoveBoostFollower();
    void DismissTimedProps();

    void HideAllSegments();
    void RevealSegmentsForTier();
    void ShowGoalArrival();
    void RequestGoalNpcState(CourseNpcState state);

    bool IsBoosted() const { return BoostTimer > 0; }
    bool IsInvulnerable() const { return InvulnerableTimer > 0; }
    void SetCameraRamp(float v);

    // Shared with the figures of the course end: the body and capsule both are given.
    static void ShapeBody(eng::Rigidbody& body);
    static void ShapeCapsule(eng::CapsuleCollider& capsule);
    static bool GroundTest(eng::World& world, glm::vec3 position, const eng::CapsuleCollider& capsule);

    static CourseStageBuilder* Builder();
    static CourseSegmentTable* Segments();
    static const TuningConfigAsset* Tuning();

private:
    int stepHook_ = 0;
    bool KnockBackPending() const;
    void HitObstacle(int loss);
    bool moving_ = false;  // ComputeMotion gave a forward target this frame
    float target_ = 0;     // ... and this is it
    // Obstacles first touched while a hit could not count; they count once it can (see Contacts).
    std::set<const eng::Collider*> waitingObstacles_;
};

}  // namespace jiffy
