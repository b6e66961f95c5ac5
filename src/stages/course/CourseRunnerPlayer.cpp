/*
 * Moves the runner along the course, keeps the collected amount and plays the sequence at the
 * goal. Each frame Update refreshes the display, enters new states, runs the current one and
 * leaves moving_ and target_ for PhysicsStep, which the 3D physics calls through a hook;
 * LateUpdate then moves the camera. The amount lives in GameManager::StageAmount, and the tier is
 * derived from it on demand, which picks the goal line, sounds, poses and the segment whose
 * figures react. Once Finished is set, Launch carries the runner over the goal line into a timed
 * chain of states.
 */
#include "stages/course/CourseRunnerPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/audio/AudioManager.h"
#include "core/data/GameDatabase.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimationQueue.h"
#include "stages/actors/StageEffects.h"
#include "stages/course/CourseBodyMotion.h"
#include "stages/course/CourseNames.h"
#include "stages/course/CourseNpcState.h"
#include "stages/course/CourseRunnerNpc.h"
#include "stages/course/CourseSegment.h"
#include "stages/course/CourseSegmentTable.h"
#include "stages/course/CourseStageBuilder.h"
#include "stages/course/CourseTierBadge.h"
#include "stages/course/CustomGravityBody.h"
#include "stages/course/TimedColliderProp.h"
#include "ui/framework/BadgeView.h"
#include "ui/framework/CountLabelView.h"
#include "ui/framework/UiViewRoot.h"

namespace jiffy {

JIFFY_COMPONENT(CourseRunnerPlayer)

namespace {

GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

// A vector slerp: direction by angle, length by line.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t) {
    // Halfway from (2, 0, 0) to (0, 0, 4) the direction has turned 45 degrees and the length is 3,
    // so the result is about (2.12, 0, 2.12).
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, so the blend falls back to a straight
    // line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 da = a / la, db = b / lb;
    const float d = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(d) * t;
    // What is left of db after removing its share along da is the second axis of the plane in
    // which the direction turns. It vanishes when both directions coincide, hence the test before
    // dividing by its length.
    glm::vec3 ortho = db - da * d;
    const float lo = glm::length(ortho);
    const glm::vec3 dir =
        lo < 1e-6f ? glm::normalize(da + (db - da) * t) : da * std::cos(angle) + ortho / lo * std::sin(angle);
    return dir * (la + (lb - la) * t);
}

}  // namespace

void CourseRunnerPlayer::Fields(eng::FieldList<CourseRunnerPlayer>& f) {
    f("boostEffectInterval", &CourseRunnerPlayer::BoostEffectInterval);
}

CourseStageBuilder* CourseRunnerPlayer::Builder() {
    GameManager* gm = Manager();
    return gm ? gm->CourseBuilder.Get() : nullptr;
}

CourseSegmentTable* CourseRunnerPlayer::Segments() {
    CourseStageBuilder* b = Builder();
    return b ? b->Segments.Get() : nullptr;
}

const TuningConfigAsset* CourseRunnerPlayer::Tuning() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? &db->courseTuning : nullptr;
}

// Shared with CourseRunnerNpc. The engine's own gravity is off because a CustomGravityBody on the
// same object supplies it; with both on, the body would be pulled twice.
void CourseRunnerPlayer::ShapeBody(eng::Rigidbody& body) {
    body.mass = kMass;
    body.drag = 1;
    body.angularDrag = 0.05f;
    body.useGravity = false;
    body.isKinematic = false;
    body.constraints = kUprightConstraints;
}

// Zero friction with the Minimum rule gives zero at a contact whatever the floor's material says,
// so the floor does not brake the velocity steps. Centre 1 and height 2 put the bottom of the
// capsule at the object's origin, which GroundTest relies on.
void CourseRunnerPlayer::ShapeCapsule(eng::CapsuleCollider& capsule) {
    capsule.isTrigger = false;
    capsule.material.dynamicFriction = 0;
    capsule.material.staticFriction = 0;
    capsule.material.bounciness = 0;
    capsule.material.frictionCombine = eng::MaterialCombine::Minimum;
    capsule.material.bounceCombine = eng::MaterialCombine::Average;
    capsule.center = {0, 1, 0};
    capsule.radius = 0.5f;
    capsule.height = 2;
    capsule.direction = eng::CapsuleAxis::Y;
}

bool CourseRunnerPlayer::GroundTest(eng::World& world, glm::vec3 position,
                                    const eng::CapsuleCollider& capsule) {
    eng::Physics3D* physics = eng::Physics3D::Of(world);
    if (!physics) return false;
    // With the shape set above, a sphere of radius 0.25 starts 1 above the origin and travels 1
    // down, so its lowest point ends 0.25 below the feet. A floor slightly beneath the runner
    // therefore already counts as ground. Triggers do not.
    const glm::vec3 from = position + glm::vec3(0, capsule.center.y, 0);
    return static_cast<bool>(physics->SphereCast(from, capsule.radius / 2, {0, -1, 0}, capsule.height / 2,
                                                 eng::CollisionMatrix::kAllLayers,
                                                 eng::QueryTriggers::Ignore));
}

// --- start-up and the per-frame and per-step messages

void CourseRunnerPlayer::Start() {
    AnimatedActor::Awake();
    eng::GameObject& o = Object();
    eng::Rigidbody& body = o.AddComponent<eng::Rigidbody>();
    ShapeBody(body);
    Body = &body;
    eng::CapsuleCollider& capsule = o.AddComponent<eng::CapsuleCollider>();
    ShapeCapsule(capsule);
    Capsule = &capsule;
    // The upright shape is kept because ShapeCollider blends away from it during the fail
    // animation.
    CapsuleCentre = capsule.center;
    CapsuleRadius = capsule.radius;
    CapsuleHeight = capsule.height;
    AnimationSpeed = 1;
    CustomGravityBody& gravity = o.AddComponent<CustomGravityBody>();
    gravity.SetBody(&body);
    gravity.acceleration = kGravity;

    const std::vector<eng::GameObject*> all = GameObjectUtil::CollectChildren(&o);
    CameraAnchor = GameObjectUtil::FindByName(all, course::kCameraAnchor);
    BadgeAnchor = GameObjectUtil::FindByName(all, course::kBadgeAnchor);
    Collecting = true;
    UpdateHud();
    MarkerParent = GameObjectUtil::FindByName(all, course::kMarkerParent);
    Markers.clear();
    FloorKind = 1;
    // The entry work of Run is not done here but in the first EnterStates call, from Update.
    States.Request(CourseRunnerState::Run);
    if (eng::Physics3D* physics = eng::Physics3D::Of(GetWorld()))
        stepHook_ = physics->AddStepHook([this](float) { PhysicsStep(); });
    HideAllSegments();
    // SnapCamera reads CameraAnchor, so it has to come after the lookup above. It places the
    // camera at once, and FollowCamera then glides on from there.
    SnapCamera();
}

void CourseRunnerPlayer::Update() {
    if (GameManager::IsPaused()) return;
    const float dt = GetWorld().GetTime().deltaTime;
    UiViewRoot* ui = GameManager::GetUiRoot();
    const bool bound = ui && ui->Bound();
    if (CountLabelView* count = bound ? ui->CourseCount() : nullptr) {
        // A negative amount is raised to 0 before the cast, since -1 would turn into the largest
        // unsigned value.
        count->SetValue(static_cast<uint32_t>(std::max(0, GetShownAmount())));
        count->RequestShow();
    }
    // The badge is asked to show only while Collecting holds; Launch and Fail clear that flag, and
    // the requests stop.
    if (BadgeView* badge = bound && Collecting ? ui->CourseBadge() : nullptr) {
        eng::GameObject* gauge = badge->Gauge();
        CourseTierBadge* tier = gauge ? gauge->GetComponent<CourseTierBadge>() : nullptr;
        if (tier && BadgeAnchor) tier->PlaceOver(BadgeAnchor->GetTransform().Position());
        badge->RequestShow();
    }
    // Entering comes first so that the timers a state counts down are set before UpdateState
    // touches them. ComputeMotion comes last because it uses the timers and AnimationSpeed as
    // UpdateState left them.
    EnterStates();
    UpdateState(dt);
    ComputeMotion(dt);
}

void CourseRunnerPlayer::OnDestroy() {
    // The hook holds a pointer to this component and must not outlive it. Clearing the id makes a
    // second call do nothing.
    if (eng::Physics3D* physics = stepHook_ ? eng::Physics3D::Of(GetWorld()) : nullptr)
        physics->RemoveStepHook(stepHook_);
    stepHook_ = 0;
}

void CourseRunnerPlayer::PhysicsStep() {
    if (!IsActiveAndEnabled() || GameManager::IsPaused()) return;
    eng::Rigidbody* body = Body.Get();
    const TuningConfigAsset* tuning = Tuning();
    if (!body || !tuning) return;
    if (States.Current() == CourseRunnerState::Launch && !HasReachedGoal()) {
        // In Launch the velocity is overwritten at each step instead of being steered: no sideways
        // part, and a climb in fixed proportion to the forward speed. AnimationSpeed, taken from
        // the tuning curve in UpdateState, scales both. The goal test is repeated here so that the
        // climb ends at the step that crosses the line, without waiting for the next frame.
        const float s = tuning->launchSpeed * AnimationSpeed;
        body->SetVelocity({0, kLaunchClimb * s, s});
        return;
    }
    // The wanted change is worked out again at every step from that step's velocity.
    if (moving_) VelocityStep = CourseBodyMotion::ApplyStep(*body, target_);
}

void CourseRunnerPlayer::LateUpdate() {
    if (GameManager::IsPaused()) return;
    FollowCamera(GetWorld().GetTime().deltaTime);
}

// --- states

void CourseRunnerPlayer::EnterStates() {
    GameManager* gm = Manager();
    const TuningConfigAsset* tuning = Tuning();
    while (States.TryAdvance()) {
        // The tier is read anew at each entry because the amount may have changed since the last
        // one.
        const int tier = GetTier();
        switch (States.Current()) {
            case CourseRunnerState::Run:
                PlayRunAnimation();
                break;
            case CourseRunnerState::Fall:
                PlayFallAnimation();
                break;
            case CourseRunnerState::Land:
                LandTimer = kLandTime;
                CrossFade(course::kLandAnim, 0.5f);
                StageEffects::SpawnAt(course::kLandEffect, GetTransform().Position());
                break;
            case CourseRunnerState::KnockBack:
                CrossFade(course::kKnockAnim, 0.5f);
                // Without tuning the time is 0, and UpdateState goes straight back to Run.
                KnockTimer = tuning ? tuning->knockbackDuration : 0.0f;
                ApplyKnockImpulse();
                break;
            case CourseRunnerState::Fail:
                if (gm) gm->ControlEnabled = false;
                GameManager::PlaySfx(course::kFailSound);
                Collecting = false;
                CrossFade(course::kFailAnim, 0.5f);
                ApplyFailImpulses();
                RemoveBoostFollower();
                break;
            case CourseRunnerState::Launch:
                // The boost has to be cleared before PlayRunAnimation, which would otherwise
                // choose a boost animation, and before ComputeMotion, which would put boostSpeed
                // in place of launchSpeed.
                BoostTimer = 0;
                InvulnerableTimer = 0;
                Collecting = false;
                // This is only set here; ComputeMotion counts it down once the runner is back in
                // Run beyond the goal line.
                RunOutTimer = kRunOutTime;
                PlayRunAnimation();
                GameManager::PlaySfx("course.launch");
                break;
            case CourseRunnerState::GoalPause:
                CrossFade(course::kStandAnim, 0.5f);
                SequenceTimer = tuning ? tuning->goalStopTime : 0.0f;
                break;
            case CourseRunnerState::GoalShow:
                PlayTierSound();
                // A tier beyond the end of the list gets 0 s, so the sequence moves on without a
                // wait instead of reading past the list.
                SequenceTimer = tuning && static_cast<size_t>(tier) < tuning->goalShowTimesByTier.size()
                                    ? tuning->goalShowTimesByTier[static_cast<size_t>(tier)]
                                    : 0.0f;
                // Above tier 0 the figures pass through Delay, where each one's Index picks its
                // own wait before ReactHigh. At tier 0 ReactLow starts without a wait.
                RequestGoalNpcState(tier > 0 ? CourseNpcState::Delay : CourseNpcState::ReactLow);
                break;
            case CourseRunnerState::GoalFade:
                SequenceTimer = tuning && static_cast<size_t>(tier) < tuning->goalFadeTimesByTier.size()
                                    ? tuning->goalFadeTimesByTier[static_cast<size_t>(tier)]
                                    : 0.0f;
                // The fade lasts as long as this state, so SequenceTimer has to be set first. The
                // old music has faded out by the time Cleared starts the goal music.
                if (AudioManager::Exists()) AudioManager::Instance()->FadeOutMusic(SequenceTimer);
                PlayGoalReaction();
                break;
            case CourseRunnerState::Cleared:
                if (gm) gm->StageCleared = true;
                SequenceTimer = kClearedTime;
                PlayFinalPose();
                PlayGoalMusic();
                // Above tier 0 the figures are asked to run along with the runner; at tier 0 they
                // hesitate for half a second, then turn aside and run off.
                RequestGoalNpcState(tier > 0 ? CourseNpcState::RunAlong : CourseNpcState::Hesitate);
                RequestGoalNpcState(CourseNpcState::ExtraFirst);
                break;
            default:
                break;
        }
    }
}

void CourseRunnerPlayer::UpdateState(float dt) {
    // The speed is reset each frame and only Launch changes it below, so no other state has to
    // undo the launch curve.
    AnimationSpeed = 1;
    GameManager* gm = Manager();
    const TuningConfigAsset* tuning = Tuning();
    eng::Rigidbody* body = Body.Get();
    const float vy = body ? body->Velocity().y : 0.0f;
    // The state is read once, so a request made further down does not change which branch the rest
    // of this frame takes.
    const CourseRunnerState state = States.Current();
    switch (state) {
        case CourseRunnerState::Run:
        case CourseRunnerState::Fall: {
            // Invulnerability and boost run down only in Run and Fall; time spent in Land or
            // KnockBack does not use them up.
            if (InvulnerableTimer > 0) InvulnerableTimer = std::max(0.0f, InvulnerableTimer - dt);
            if (BoostTimer > 0) {
                BoostTimer -= dt;
                if (BoostTimer <= 0) {
                    BoostTimer = 0;
                    // A runner in Fall keeps the fall animation; the run animation without boost
                    // is then picked when Run is entered.
                    if (state == CourseRunnerState::Run) PlayRunAnimation();
                    BoostEffectTimer = 0;
                } else {
                    // A timer of exactly 0 marks the first frame of a boost, which gets an effect
                    // at once. With an interval of 0.25 and a dt of 0.1 the timer goes 0.1 (first
                    // effect), 0.2, 0.3 (second effect), and the surplus of 0.05 is carried over.
                    const bool first = BoostEffectTimer == 0;
                    BoostEffectTimer += dt;
                    if (BoostEffectTimer >= BoostEffectInterval) {
                        BoostEffectTimer -= BoostEffectInterval;
                        SpawnBoostEffect();
                    } else if (first) {
                        SpawnBoostEffect();
                    }
                }
            } else {
                BoostEffectTimer = 0;
            }
            bool acted = false;
            if (Finished) {
                // Once Finished is set, input is no longer read and the time until the launch runs
                // down instead.
                StopTimer = std::max(0.0f, StopTimer - dt);
            } else if (ReadAction(dt)) {
                // Even an action the runner cannot pay for skips the ground checks of this frame.
                // For a paid one this keeps a landing from being requested in the same frame as
                // the jump, as vy was read before the impulse.
                acted = true;
                // The amount must cover the whole cost: with a cost of 10, an amount of 10 jumps
                // and leaves 0, while 9 does nothing.
                if (tuning && gm && tuning->impulseCost <= gm->StageAmount) {
                    GameManager::PlaySfx(course::kJumpSound);
                    SpawnActionEffect();
                    ApplyJumpImpulse();
                    RemoveAmount(tuning->impulseCost);
                }
            }
            if (acted) break;
            if (IsGrounded()) {
                if (state == CourseRunnerState::Fall) {
                    // The ground test reaches a little below the feet and is already true while
                    // the runner still drops, so the fall ends only when the vertical speed has
                    // died down as well.
                    if (std::abs(vy) < 0.01f) {
                        if (FloorKind == 1) {
                            GameManager::PlaySfx(course::kLandSound);
                            States.Request(CourseRunnerState::Land);
                        } else {
                            States.Request(CourseRunnerState::Run);
                        }
                    }
                } else if (ReachedGoal) {
                    // The goal sequence waits until the runner stands on floor kind 1; on another
                    // kind he stays in Run.
                    if (FloorKind == 1) States.Request(CourseRunnerState::GoalPause);
                } else if (Finished && StopTimer == 0) {
                    // The comparison with exactly 0 works because the countdown above is clamped
                    // there.
                    States.Request(CourseRunnerState::Launch);
                }
            } else if (vy < -0.1f) {
                // Off the ground, a clear descent means Fall and almost no vertical speed means
                // Run. Anything else, such as rising at 3 or sinking at 0.05, leaves the state as
                // it is, so a jump does not switch to Fall until it comes down.
                States.Request(CourseRunnerState::Fall);
            } else if (std::abs(vy) < 0.01f) {
                States.Request(CourseRunnerState::Run);
            }
            break;
        }
        case CourseRunnerState::Land:
            LandTimer -= dt;
            if (LandTimer <= 0) States.Request(CourseRunnerState::Run);
            break;
        case CourseRunnerState::KnockBack:
            KnockTimer -= dt;
            if (KnockTimer <= 0) {
                // Protection starts when the knock-back ends, not when it begins, so the runner
                // gets its full length while running again.
                InvulnerableTimer = kInvulnerableTime;
                States.Request(CourseRunnerState::Run);
            }
            break;
        case CourseRunnerState::Fail:
            // Called each frame so that the collider follows the progress of the fail animation.
            ShapeCollider();
            // With no animation queue there is nothing to wait for, and the stage fails at once.
            // Done has no case here, so the sound and the flag come only once.
            if (AnimationQueue* q = GetAnimationQueue(); !q || q->IsLayerFinished(0)) {
                GameManager::PlaySfx(course::kFailEndSound);
                if (gm) gm->StageFailed = true;
                States.Request(CourseRunnerState::Done);
            }
            break;
        case CourseRunnerState::Launch:
            if (HasReachedGoal()) {
                GameManager::PlaySfx(course::kGoalSound);
                // From here on GetShownAmount returns 0, so the UpdateMarkerStack call at the end
                // of this case removes the remaining markers in the same frame. Back in Run, the
                // flag leads to GoalPause once the runner is grounded.
                ReachedGoal = true;
                ShowGoalArrival();
                DismissTimedProps();
                States.Request(CourseRunnerState::Run);
            } else if (tuning) {
                HopTimer += dt;
                if (HopTimer >= tuning->impulseInterval) {
                    // Subtracting the interval instead of setting 0 keeps the surplus, so the
                    // rhythm does not drift with the frame length. At most one hop is done per
                    // frame.
                    HopTimer -= tuning->impulseInterval;
                    if (!GameManager::IsSoundPlaying(course::kHopSound))
                        GameManager::PlaySfx(course::kHopSound);
                    SpawnActionEffect();
                    ApplyHopImpulse();
                }
                // PhysicsStep multiplies the launch velocity by this value too, so the curve
                // shapes the flight as well as the animation.
                AnimationSpeed = tuning->animationSpeedCurve.Evaluate(GetRemainingFraction());
            }
            // The shown amount shrinks with the distance left, so the carried stack melts away
            // during the flight while StageAmount stays whole.
            UpdateMarkerStack(GetShownAmount());
            break;
        case CourseRunnerState::GoalPause:
        case CourseRunnerState::GoalShow:
        case CourseRunnerState::GoalFade:
        case CourseRunnerState::Cleared:
            // One timer serves all four states, as each sets it anew on entry. Its surplus at the
            // end of a state is not carried over.
            SequenceTimer -= dt;
            if (SequenceTimer <= 0) {
                States.Request(state == CourseRunnerState::GoalPause  ? CourseRunnerState::GoalShow
                               : state == CourseRunnerState::GoalShow ? CourseRunnerState::GoalFade
                               : state == CourseRunnerState::GoalFade ? CourseRunnerState::Cleared
                                                                      : CourseRunnerState::Done);
            }
            break;
        default:
            break;
    }
}

void CourseRunnerPlayer::ComputeMotion(float dt) {
    SetAnimationSpeed(AnimationSpeed);
    eng::Rigidbody* body = Body.Get();
    const TuningConfigAsset* tuning = Tuning();
    if (!body || !tuning) return;
    const CourseRunnerState state = States.Current();
    moving_ = false;
    switch (state) {
        case CourseRunnerState::Run:
        case CourseRunnerState::Fall:
        case CourseRunnerState::Launch:
        case CourseRunnerState::Cleared:
            moving_ = true;
            target_ = state == CourseRunnerState::Launch ? tuning->launchSpeed : tuning->runSpeed;
            // An active boost replaces the speed chosen above; the two stops for a finished runner
            // below come later and win over it.
            if (BoostTimer > 0) target_ = tuning->boostSpeed;
            // Finished with Collecting cleared means that the launch is over. The runner goes on
            // until RunOutTimer has run down and then brakes to 0; before the launch, with
            // Collecting still set, he keeps his pace. moving_ stays true in both cases, so
            // PhysicsStep goes on steering the body.
            if (state == CourseRunnerState::Run && Finished && !Collecting) {
                if (RunOutTimer > 0) {
                    RunOutTimer -= dt;
                } else {
                    target_ = 0;
                }
            } else if (state == CourseRunnerState::Fall && Finished) {
                target_ = 0;
            }
            break;
        case CourseRunnerState::Land:
            // The landing keeps the runner's pace: stood still for the landing's 0.1 s, the runner
            // would lose a stretch that depends on the frame rate (0.1 s rounds to whole frames), so
            // the same presses would meet the course at other places at 30 and at 144 frames.
            moving_ = true;
            target_ = BoostTimer > 0 ? tuning->boostSpeed : tuning->runSpeed;
            break;
        case CourseRunnerState::KnockBack:
            moving_ = true;
            target_ = tuning->knockbackSpeed;
            break;
        default:
            break;
    }
    if (moving_) {
        // This value serves readers between physics steps; PhysicsStep replaces it with one worked
        // out from that step's own velocity.
        VelocityStep = CourseBodyMotion::WantedStep(body->Velocity(), target_);
    } else {
        VelocityStep = glm::vec3(0);
        // The standing states do not set moving_, so PhysicsStep applies no step and the body is
        // stilled from here each frame.
        CourseBodyMotion::Stand(*body);
    }
}

bool CourseRunnerPlayer::ReadAction(float dt) {
    const PlayerInputState* input = GameManager::GetInputFrame();
    const TuningConfigAsset* tuning = Tuning();
    if (!input || !tuning) return false;
    // All these inputs act as one button: any of them held or pressed counts, and changing from
    // one to another without a gap does not restart the hold time.
    const int bits[] = {4, 6, GameManager::GetConfirmButton(), 24, 25, 31};
    bool held = false, pressed = false;
    for (int b : bits) {
        held = held || input->IsHeld(b);
        pressed = pressed || input->IsPressed(b);
    }
    bool result = false;
    // Holding repeats the action. With an interval of 0.25 and a dt of 0.1, a button pressed and
    // held from frame 1 acts at once through the press below, then through the hold time in frames
    // 3 and 6.
    if (held) {
        HoldTime += dt;
        if (HoldTime >= tuning->impulseInterval) {
            result = true;
            HoldTime = 0;
        }
    } else {
        HoldTime = 0;
    }
    ActionCooldown = std::max(0.0f, ActionCooldown - dt);
    // The cooldown holds back only new presses; a repeat from holding still gets through in
    // result. A second press within the interval is dropped, not stored for later.
    if (ActionCooldown > 0) return result;
    if (pressed) {
        ActionCooldown = tuning->impulseInterval;
        result = true;
    }
    return result;
}

// --- amount

int CourseRunnerPlayer::GetAmount() const {
    // Without a manager the amount reads as 0, and SetAmount drops its value.
    const GameManager* gm = Manager();
    return gm ? gm->StageAmount : 0;
}

void CourseRunnerPlayer::SetAmount(int n) {
    if (GameManager* gm = Manager()) gm->StageAmount = n;
}

void CourseRunnerPlayer::AddAmount(int n) {
    // Gains and, in LoseAmount, losses stop once Finished is set. That keeps the tier steady
    // through the launch and the goal sequence, where the goal line and the list indices depend on
    // it.
    if (Finished) return;
    SetAmount(GetAmount() + n);
    UpdateHud();
    UpdateMarkerStack(GetAmount());
    StageEffects::Spawn(course::kGainEffect, &Object());
}

void CourseRunnerPlayer::RemoveAmount(int n) {
    if (GetAmount() <= 0) return;
    // The amount does not go below 0: taking 50 from 30 leaves 0. Unlike LoseAmount, this does not
    // look at Finished.
    SetAmount(std::max(GetAmount() - n, 0));
    UpdateHud();
    UpdateMarkerStack(GetAmount());
}

void CourseRunnerPlayer::LoseAmount(int n) {
    if (Finished) return;
    RemoveAmount(n);
    // The effect appears even if the amount was already 0 and RemoveAmount changed nothing.
    StageEffects::SpawnAt(course::kLossEffect, GetTransform().Position());
}

void CourseRunnerPlayer::ResetAmount() {
    SetAmount(0);
    UpdateHud();
    UpdateMarkerStack(0);
}

// --- course data

const CourseStageRecord* CourseRunnerPlayer::GetLevel() const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!db) return nullptr;
    const GameManager* gm = Manager();
    // Stages count from 0 and records from 1, so stage index 4 reads record 5. If that record is
    // missing too, the result may be null, and callers have to check it.
    const int id = (gm ? gm->StageIndex : 0) + 1;
    if (const CourseStageRecord* r = db->courseRecords.Get(id)) return r;
    eng::Log::Info("CourseRunnerPlayer: no course record for stage {}; stage 1 stands in", id);
    return db->courseRecords.Get(1);
}

int CourseRunnerPlayer::GetTier() const {
    const CourseStageRecord* level = GetLevel();
    // The result serves as an index into the sound, pose and text tables, so a record must not
    // yield a tier beyond their ends.
    return level ? level->GetTier(GetAmount()) : 0;
}

float CourseRunnerPlayer::GetRemainingFraction() const {
    const CourseSegmentTable* table = Segments();
    return table ? table->GetRemainingFraction(GetTier(), GetTransform().Position().z) : 0.0f;
}

int CourseRunnerPlayer::GetShownAmount() const {
    if (Collecting) return GetAmount();
    if (ReachedGoal) return 0;
    // With 250 collected and half of the way left, 125 is shown; the cast cuts off fractions.
    // StageAmount itself is not touched.
    return static_cast<int>(static_cast<float>(GetAmount()) * GetRemainingFraction());
}

bool CourseRunnerPlayer::HasReachedGoal() const {
    const CourseSegmentTable* table = Segments();
    // The goal line depends on the tier, as each tier has its own segment start. Without a table
    // the goal is not reached.
    return table && GetTransform().Position().z >= table->GetSegmentStartZ(GetTier());
}

// --- display

void CourseRunnerPlayer::UpdateHud() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    BadgeView* badge = ui && ui->Bound() ? ui->CourseBadge() : nullptr;
    eng::GameObject* gauge = badge ? badge->Gauge() : nullptr;
    CourseTierBadge* tierBadge = gauge ? gauge->GetComponent<CourseTierBadge>() : nullptr;
    const CourseStageRecord* level = GetLevel();
    if (!tierBadge || !level) return;
    const int t = GetTier();
    // A maximum of at least 1 keeps the division below valid. With a maximum of 500, an amount of
    // 125 fills the gauge to 0.25, and 750 is cut to a full 1.
    const float gaugeMax = static_cast<float>(std::max(1, level->gaugeMax));
    const float x = std::min(gaugeMax, static_cast<float>(GetAmount())) / gaugeMax;
    tierBadge->ShowTier(t, x);
    if (eng::Text* label = tierBadge->Label.Get())
        label->SetText(GameManager::Localize(course::kTierKeys[t]));
}

int CourseRunnerPlayer::MarkerCountFor(int amount) {
    if (amount <= 0) return 0;
    // Started hundreds count as whole: 1 to 100 give one marker, 101 gives two and 250 gives
    // three, up to kMarkerLimit.
    return std::min((amount + 99) / 100, kMarkerLimit);
}

void CourseRunnerPlayer::UpdateMarkerStack(int n) {
    const size_t wanted = static_cast<size_t>(MarkerCountFor(n));
    // The top marker goes first. Its entry is dropped even if the object behind the handle is
    // already gone, so the loop comes to an end.
    while (Markers.size() > wanted) {
        if (eng::GameObject* m = Markers.back().Get()) GetWorld().Destroy(*m);
        Markers.pop_back();
    }
    CourseStageBuilder* b = Builder();
    eng::GameObject* parent = MarkerParent.Get();
    const eng::Prefab* prefab = b ? b->MarkerPrefabAsset() : nullptr;
    while (Markers.size() < wanted && prefab && parent) {
        eng::GameObject* m = GameObjectUtil::Spawn(prefab, parent);
        // Leaving the loop on a failed spawn matters, as the list would not grow and the loop
        // would not end.
        if (!m) break;
        m->SetName(course::kMarkerName);
        // The list's size before the new entry is the marker's place: the first sits at 0, the
        // third at twice the spacing. The position is local to the parent, so the stack travels
        // with the runner.
        m->GetTransform().SetLocalPosition({0, kMarkerSpacing * static_cast<float>(Markers.size()), 0});
        Markers.emplace_back(m);
    }
}

// --- camera

glm::vec3 CourseRunnerPlayer::GetCameraFocus() const {
    const TuningConfigAsset* tuning = Tuning();
    const eng::GameObject* anchor = CameraAnchor.Get();
    const glm::vec3 at = anchor ? anchor->GetTransform().Position() : GetTransform().Position();
    return at + (tuning ? tuning->cameraLookOffset : glm::vec3(0));
}

void CourseRunnerPlayer::SnapCamera() {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    const TuningConfigAsset* tuning = Tuning();
    if (!camera || !tuning) return;
    camera->GetTransform().SetPosition(GetCameraFocus() + tuning->cameraOffset);
    const eng::GameObject* anchor = CameraAnchor.Get();
    // The first rotation comes from the anchor; FollowCamera later turns the camera to the
    // direction given by cameraOffset.
    camera->GetTransform().SetRotation(anchor ? anchor->GetTransform().Rotation()
                                              : GetTransform().Rotation());
}

void CourseRunnerPlayer::SetCameraRamp(float v) {
    CameraRamp = std::clamp(v, 1.0f, 4.0f);
}

void CourseRunnerPlayer::FollowCamera(float dt) {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    const TuningConfigAsset* tuning = Tuning();
    if (!camera || !tuning) return;
    // The ramp rises by 1 per second up to 4, so the camera follows more tightly as time goes on.
    // At a ramp of 4 and a dt of 0.02, t is 0.08, or 8 percent of the gap in that frame.
    SetCameraRamp(CameraRamp + dt);
    const float t = dt * CameraRamp;
    const glm::vec3 focus = GetCameraFocus();
    const glm::vec3 target = focus + tuning->cameraOffset;
    eng::Transform& c = camera->GetTransform();
    c.SetPosition(Slerp(c.Position(), target, t));
    // This difference is just the reversed cameraOffset, so the view direction does not depend on
    // where the lagging camera stands. A zero offset gives no direction and is skipped. The blend
    // factor is clamped in the call below because glm::slerp, unlike the Slerp above, does not do
    // so itself.
    const glm::vec3 look = focus - target;
    if (glm::dot(look, look) > 1e-8f)
        c.SetRotation(glm::slerp(c.Rotation(), glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)),
                                 std::clamp(t, 0.0f, 1.0f)));
}

// --- body

bool CourseRunnerPlayer::IsGrounded() {
    eng::CapsuleCollider* c = Capsule.Get();
    return c && GroundTest(GetWorld(), GetTransform().Position(), *c);
}

void CourseRunnerPlayer::ShapeCollider() {
    eng::CapsuleCollider* c = Capsule.Get();
    if (!c) return;
    // The change is complete halfway through the animation. At a progress of 0.25, s is 0.5, and
    // from the starting shape this gives radius 0.35, height 1.9 and centre (0, 0.575, -0.45).
    // Blending from the stored values keeps repeated calls from adding up.
    const float s = std::clamp(2 * GetStateProgress(0), 0.0f, 1.0f);
    c->direction = eng::CapsuleAxis::Z;
    c->center = CapsuleCentre + (glm::vec3(0, 0.15f, -0.9f) - CapsuleCentre) * s;
    c->radius = CapsuleRadius + (0.2f - CapsuleRadius) * s;
    c->height = CapsuleHeight + (1.8f - CapsuleHeight) * s;
    // The upright constraints are exchanged so that the body can tip over; nothing in this class
    // sets them back apart from Start.
    if (eng::Rigidbody* b = Body.Get()) b->constraints = kToppleConstraints;
}

// The mass factor cancels out in an impulse, so impulseStrength is the change of upward speed
// itself. The other impulses below follow the same pattern.
void CourseRunnerPlayer::ApplyJumpImpulse() {
    const TuningConfigAsset* tuning = Tuning();
    if (eng::Rigidbody* b = Body.Get(); b && tuning)
        b->AddForce(GetTransform().Up() * tuning->impulseStrength * b->mass, eng::ForceMode::Impulse);
}

void CourseRunnerPlayer::ApplyHopImpulse() {
    const TuningConfigAsset* tuning = Tuning();
    if (eng::Rigidbody* b = Body.Get(); b && tuning)
        b->AddForce(GetTransform().Up() * tuning->launchImpulseStrength * b->mass, eng::ForceMode::Impulse);
}

void CourseRunnerPlayer::ApplyKnockImpulse() {
    if (eng::Rigidbody* b = Body.Get())
        b->AddForce(GetTransform().Up() * 8.0f * b->mass, eng::ForceMode::Impulse);
}

void CourseRunnerPlayer::ApplyFailImpulses() {
    if (eng::Rigidbody* b = Body.Get()) {
        b->AddForce(GetTransform().Up() * 8.0f * b->mass, eng::ForceMode::Impulse);
        // A negative factor along the facing throws the runner backwards at 20, on top of the 8
        // upwards.
        b->AddForce(GetTransform().Forward() * -20.0f * b->mass, eng::ForceMode::Impulse);
    }
}

// --- animation, sound and effects

void CourseRunnerPlayer::PlayRunAnimation() {
    const bool carrying = GetAmount() >= 1;
    // The boost takes precedence over the floor kind. A floor kind other than 1 or 2 leaves the
    // current animation running.
    if (BoostTimer > 0) {
        CrossFade(carrying ? course::kBoostCarryRunAnim : course::kBoostRunAnim, 0.1f);
    } else if (FloorKind == 1) {
        CrossFade(carrying ? course::kCarryRunAnim : course::kWalkAnim, 0.1f);
    } else if (FloorKind == 2) {
        CrossFade(carrying ? course::kSecondCarryRunAnim : course::kSecondRunAnim, 0.1f);
    }
}

// The run animation is picked when Run is entered, so a change of load, boost or floor kind while
// running shows only after this call. In other states it does nothing, so their animations are not
// cut short.
void CourseRunnerPlayer::RefreshRunAnimation() {
    if (States.Current() == CourseRunnerState::Run) PlayRunAnimation();
}

void CourseRunnerPlayer::PlayFallAnimation() {
    CrossFade(GetAmount() <= 0 ? course::kFallAnim : course::kCarryFallAnim, 0.5f);
}

void CourseRunnerPlayer::PlayTierSound() {
    const int t = GetTier();
    // Tier 0 has its own sound, tiers 1 and 2 share one, and higher tiers share the last. The
    // reaction and the music below group the tiers at other limits.
    GameManager::PlaySfx(course::kTierSounds[t == 0 ? 0 : t <= 2 ? 1 : 2]);
}

void CourseRunnerPlayer::PlayGoalReaction() {
    const int t = GetTier();
    CrossFade(t == 0 ? course::kLeadStandAnim : t <= 3 ? course::kGoalAnim : course::kTopReactionAnim, 0.5f);
}

void CourseRunnerPlayer::PlayFinalPose() {
    // The pose list has to hold an entry for each tier; the figures' Pose state uses entry 0 of
    // the same list.
    CrossFade(course::kFinalPoses[GetTier()], 0.1f);
}

void CourseRunnerPlayer::PlayGoalMusic() {
    const int t = GetTier();
    if (AudioManager::Exists())
        AudioManager::Instance()->PlayMusic(course::kGoalMusic[t == 0 ? 0 : t == 1 ? 1 : 2], 0);
}

void CourseRunnerPlayer::SpawnActionEffect() {
    CourseStageBuilder* b = Builder();
    const eng::Prefab* prefab = b ? b->ActionEffectPrefabAsset() : nullptr;
    eng::GameObject* root = GameManager::GetEffectRoot();
    if (!prefab || !root) return;
    // The effect is a child of the effect root and not of the runner, so it stays where the step
    // was made.
    eng::GameObject* step = GameObjectUtil::Spawn(prefab, root);
    if (!step) return;
    step->SetName(course::kActionEffectName);
    const glm::vec3 forward = GetTransform().Forward();
    step->GetTransform().SetPosition(GetTransform().Position() +
                                     glm::vec3(forward.x * 0.25f, 0.25f, forward.z * 0.25f));
}

void CourseRunnerPlayer::SpawnBoostEffect() {
    StageEffects::Spawn(course::kFollowerEffectB, &Object());
}

void CourseRunnerPlayer::RemoveBoostFollower() {
    const std::vector<eng::GameObject*> all = GameObjectUtil::CollectChildren(&Object());
    if (eng::GameObject* f = GameObjectUtil::FindByName(all, course::kFollowerEffectA))
        GetWorld().Destroy(*f);
}

void CourseRunnerPlayer::DismissTimedProps() {
    eng::GameObject* root = GameManager::GetEffectRoot();
    if (!root) return;
    for (const auto& child : root->Children()) {
        TimedColliderProp* prop = child->GetComponent<TimedColliderProp>();
        if (!prop) continue;
        // The prop is only asked to collapse, and its collider is switched off at once so that it
        // blocks nothing meanwhile.
        prop->States.Request(TimedPropState::Collapsing);
        if (eng::Collider* c = prop->Collider.Get()) c->SetEnabled(false);
    }
}

// --- segments

void CourseRunnerPlayer::HideAllSegments() {
    CourseSegmentTable* table = Segments();
    if (!table) return;
    for (int i = 0; i < table->GetSegmentCount(); ++i) {
        table->SetSegmentActive(i, false);
        table->SetPartActive(i, false);
        table->SetNpcsActive(i, false);
        table->SetPropsActive(i, false);
    }
}

void CourseRunnerPlayer::RevealSegmentsForTier() {
    CourseSegmentTable* table = Segments();
    if (!table) return;
    const int t = GetTier();
    // At tier 2 the parts 0 to 2 show, but only segment 2 gets its figures and props. The segments
    // themselves stay hidden until ShowGoalArrival turns on the one for the tier.
    for (int i = 0; i < table->GetSegmentCount(); ++i) {
        table->SetSegmentActive(i, false);
        table->SetPartActive(i, i <= t);
        table->SetNpcsActive(i, i == t);
        table->SetPropsActive(i, i == t);
    }
}

void CourseRunnerPlayer::ShowGoalArrival() {
    if (CourseSegmentTable* table = Segments()) table->SetSegmentActive(GetTier(), true);
}

void CourseRunnerPlayer::RequestGoalNpcState(CourseNpcState state) {
    // The tier is taken at the moment of the call, so a later change of the amount would address
    // another segment's figures.
    if (CourseSegmentTable* table = Segments()) table->RequestNpcState(GetTier(), state);
}

}  // namespace jiffy
