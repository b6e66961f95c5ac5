#pragma once
// A partner-seeking walker, many to a stage. Kinds 0 and 2 walk towards the goal (the lead walker)
// while they can see it; kinds 1 and 3 seek the nearest visible grabber at their height and take it,
// or walk to the goal when it is nearer. A hazard removes a walker. Grabbers and bullies catch the
// lead walker on contact; any other walker that reaches it stays beside it for good.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class CapsuleCollider2D;
class Rigidbody2D;
}  // namespace eng

namespace jiffy {

class ContactFlagProbe;
class TargetSelectStageBuilder;

enum class PartnerWalkerState : int32_t {
    Walk = 0,
    Fall = 1,
    Land = 2,
    Taken = 3,
    RemovedByFall = 4,
    Removed = 5,
    AtGoal = 6,
    Meeting = 7,
    Idle = 8,
};

class WalkerCharacterB : public AnimatedActor, public eng::ContactListener2D {
public:
    static constexpr float kTakenHoldKind0 = 1.1f, kTakenHold = 0.65f, kSameHeight = 1.0f;

    int Kind = 0;
    StateMachine<PartnerWalkerState> States;
    eng::Handle<eng::Rigidbody2D> Body;
    float PendingSpeed = 0;
    eng::Handle<ContactFlagProbe> PathProbe;
    eng::Handle<eng::CapsuleCollider2D> Capsule;
    float StateTimer = 0;
    bool Done = false;
    glm::vec3 MeetPoint{0};
    glm::quat PartnerRotation{1, 0, 0, 0};
    eng::Handle<WalkerCharacterB> Partner;

    static void Fields(eng::FieldList<WalkerCharacterB>& f);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

    void EnterStates();
    void UpdateState(float dt);
    void ApplyWalkVelocity();
    bool IsFacingLeft() const;

    void WalkStep();
    void WalkTowardGoalStep() { WalkTowardGoal(); }
    void WalkTowardGoal();
    void WalkTowardPartner(WalkerCharacterB* partner);
    void SeekPartnerStep();

    WalkerCharacterB* FindPartner();
    bool CanSee(const WalkerCharacterB* walker);
    bool CanSeeGoal();
    bool HandleHazardContact(const eng::Collision2D& collision);
    bool IsGrounded();

    eng::GameObject* GoalObject() const;
    std::string_view GoalName() const;
    float DirectionToGoal() const;
    float DirectionToLead() const;
    float DirectionToApproacher() const;
    float DirectionTo(const eng::GameObject* object) const;
    float DistanceXToGoal() const;
    float DistanceXToLead() const;
    float DistanceXToApproacher() const;
    float DistanceXTo(const eng::GameObject* object) const;
    glm::vec3 GoalPosition() const;

    glm::quat RotationToward(const eng::GameObject* object) const;
    glm::quat RotationTowardGoal() const;
    void TurnVisualToward(const eng::GameObject* object);
    void TurnVisualTowardGoal();
    void FaceToward(const eng::GameObject* object);
    void FaceTowardGoal();
    void SnapVisualTowardGoal();
    void SetFacing(float direction);
    void TurnVisual(glm::vec3 point);
    float DirectionSign(glm::vec3 point) const;
    glm::vec2 Position2D() const;
    float HalfWidth() const;

    static TargetSelectStageBuilder* GetBuilder();

private:
    void Contact(const eng::Collision2D& collision);
    void Stand();
    bool lostCounted_ = false;
};

}  // namespace jiffy
