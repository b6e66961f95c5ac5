/*
 * Runs the lead walker that needs no input. Each frame Update enters requested states and then
 * updates the current one, which may set PendingSpeed; FixedUpdate turns that speed into body
 * velocity, signed by the root's yaw. The stage builder supplies the target and the count of live
 * friends. Only the Stand state, which includes walking, is handled here; falls and endings go to
 * the shared lead functions. Contacts just request states, which Update enters later.
 */
#include "stages/walkers/WalkerCharacterC.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/walkers/AnimatedContactActor.h"
#include "stages/walkers/ContactFlagProbe.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerCharacterA.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(WalkerCharacterC)

namespace {

// Without a database the default settings apply.
WalkerStageSettings Tuning() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? db->walkerSettings : WalkerStageSettings{};
}

}  // namespace

// A walker with no probe set never walks: UpdateState treats that like a blocked way.
void WalkerCharacterC::Fields(eng::FieldList<WalkerCharacterC>& f) {
    f("pathProbe", &WalkerCharacterC::PathProbe);
}

void WalkerCharacterC::Awake() {
    CacheCollider();
    PendingSpeed = 0;
    States.Request(WalkerState::Stand);
}

void WalkerCharacterC::Update() {
    if (GameManager::IsPaused()) return;
    // The walking speed holds for every physics step until the next frame decides again, so that a
    // walker covers the same ground at 30 frames a second as at 144.
    PendingSpeed = 0;
    // Entering comes first, so a state requested by a contact gets its entry work before its first
    // update. Requests made in UpdateState wait for the next frame.
    EnterStates();
    UpdateState(GetWorld().GetTime().deltaTime);
}

void WalkerCharacterC::FixedUpdate() {
    if (GameManager::IsPaused()) return;
    ApplyWalkVelocity();
}

void WalkerCharacterC::ApplyWalkVelocity() {
    eng::Rigidbody2D* body = Body.Get();
    if (!body) return;
    const float vx = IsFacingLeft() ? -PendingSpeed : PendingSpeed;
    // Sideways velocity is overwritten on every step, so pushes do not last and a speed of 0 stops
    // the walker. The vertical part is kept for gravity.
    body->SetVelocity({vx, body->Velocity().y});
}

bool WalkerCharacterC::IsFacingLeft() const {
    return !IsYaw180(GetTransform().LocalRotation());
}

void WalkerCharacterC::EnterStates() {
    while (States.TryAdvance()) {
        const WalkerState s = States.Current();
        if (s == WalkerState::Stand) {
            // Starts a fresh stuck window, so time and position from before a fall do not count.
            ResetStuckCheck();
            CrossFade(walkers::kStandAnim, 0.5f);
        } else {
            EnterLeadState(*this, States, s, kLongHold);
        }
    }
}

void WalkerCharacterC::UpdateState(float dt) {
    // Undoes the hurried rate of an earlier frame before any state runs.
    SetAnimationSpeed(1);
    switch (States.Current()) {
        case WalkerState::Stand: {
            // Tested before the friend count, so a walker in the air falls first and can die for
            // lack of friends only once it has landed.
            if (!IsGrounded()) {
                States.Request(WalkerState::Fall);
                break;
            }
            const TargetSelectStageBuilder* b = GetBuilder();
            if (!b || b->CountLiveB() <= 0) {
                States.Request(WalkerState::Die);
                break;
            }
            // Must precede the walk below, since the root's yaw gives PendingSpeed its sign.
            SetFacing(DirectionToTarget());
            const AnimatedContactActor* target = b->GroupCentreActor();
            const ContactFlagProbe* probe = PathProbe.Get();
            eng::GameObject* model = GetAnimatedObject();
            // The 0.1 margin stops the walker from turning back and forth across the target's x.
            if (probe && probe->Flag && target && DistanceXToTarget() > kArrived) {
                CrossFade(walkers::kWalkAnim, 0.1f);
                float m = 1;
                if (!StuckCheck(dt)) {
                    States.Request(WalkerState::Die);
                } else if (IsContactActorAhead()) {
                    m = Tuning().speedFactor;
                }
                if (model) {
                    const glm::quat to = DirectionToTarget() > 0 ? Yaw(90) : Yaw(-90);
                    model->GetTransform().SetRotation(
                        glm::slerp(model->GetTransform().Rotation(), to, std::min(1.0f, dt * kTurnRate)));
                }
                // One factor scales both speed and animation, which keeps the steps in time with
                // the ground covered.
                PendingSpeed = m * Tuning().walkSpeed;
                SetAnimationSpeed(m);
            } else {
                // Waiting is not being stuck, so the window restarts on every standing frame.
                ResetStuckCheck();
                CrossFade(walkers::kStandAnim, 0.5f);
                if (model)
                    model->GetTransform().SetRotation(
                        glm::slerp(model->GetTransform().Rotation(), Yaw(180), std::min(1.0f, dt * 8)));
            }
            break;
        }
        case WalkerState::Fall:
        case WalkerState::Land:
            UpdateLeadFall(*this, States);
            break;
        default:
            UpdateLeadEnding(*this, States, dt, walkers::kCatchEffectA, walkers::kCatchEffectE);
            break;
    }
}

// True means carry on, and is also the answer while a window is still open. Only the straight
// distance between the window's ends counts: from x 3.00 to 3.05 in 2 s is 0.05, under 0.1, so
// false, even if the walker paced about in between.
bool WalkerCharacterC::StuckCheck(float dt) {
    StuckTimer += dt;
    if (StuckTimer < kStuckSeconds) return true;
    const glm::vec2 p = Position2D();
    const float moved = glm::length(p - LastSamplePosition);
    LastSamplePosition = p;
    StuckTimer = SpareTimer = 0;
    return moved >= kStuckDistance;
}

void WalkerCharacterC::ResetStuckCheck() {
    StuckTimer = SpareTimer = 0;
    LastSamplePosition = Position2D();
}

float WalkerCharacterC::DirectionToTarget() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    const AnimatedContactActor* a = b ? b->GroupCentreActor() : nullptr;
    return a ? DirectionSign(a->GetTransform().Position()) : 0.0f;
}

// Ignores height. With no target it gives 0, which reads as arrived.
float WalkerCharacterC::DistanceXToTarget() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    const AnimatedContactActor* a = b ? b->GroupCentreActor() : nullptr;
    return a ? std::abs(a->GetTransform().Position().x - GetTransform().Position().x) : 0.0f;
}

bool WalkerCharacterC::IsContactActorAhead() const {
    eng::Physics2D* physics = eng::Physics2D::Of(GetWorld());
    if (!physics) return false;
    const float d = DirectionToTarget();
    if (d == 0) return false;
    const glm::vec2 p = Position2D();
    // From (3, 0) with the target to the right, the ray starts at (4, 0.1). The first hit decides,
    // so another walker in front hides the friend, while props are not in the mask and do not.
    const eng::RaycastHit2D hit = physics->Raycast({p.x + d, p.y + 0.1f}, {d, 0}, 100, walkers::kRayMaskA);
    return hit && walkers::HasPrefix(hit.collider->Object().Name(), walkers::kContactActorPrefix);
}

void WalkerCharacterC::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Hazards and catchers are handled first, and the state test below keeps a walker that is
    // already ending from reaching the goal.
    if (HandleLeadContact(*this, States, collision)) return;
    const WalkerState s = States.Current();
    if (s != WalkerState::Stand && s != WalkerState::Fall && s != WalkerState::Land) return;
    if (walkers::HasPrefix(collision.OtherName(), walkers::kContactActorPrefix))
        States.Request(WalkerState::Goal);
}

}  // namespace jiffy
