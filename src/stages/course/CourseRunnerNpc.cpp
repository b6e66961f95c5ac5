/*
 * Drives one figure at the course end through a state machine that turns it towards the runner,
 * plays its reactions and moves it off. Each frame Update does the entry work of new states, then
 * the timers and turning of the current one, then ComputeMotion, which leaves the wanted speed in
 * target_. PhysicsStep, hooked into the 3D physics by Start, works out the push again from the
 * body's velocity at that step. Requests from outside, such as those CourseRunnerPlayer sends
 * through the segment table, start the reactions; the figure itself moves on from Delay, Hesitate
 * and ExtraFirst.
 */
#include "stages/course/CourseRunnerNpc.h"

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/course/CourseBodyMotion.h"
#include "stages/course/CourseNames.h"
#include "stages/course/CourseRunnerPlayer.h"
#include "stages/course/CourseStageBuilder.h"
#include "stages/course/CustomGravityBody.h"

namespace jiffy {

JIFFY_COMPONENT(CourseRunnerNpc)

void CourseRunnerNpc::Fields(eng::FieldList<CourseRunnerNpc>& f) {
    f("index", &CourseRunnerNpc::Index);
}

CourseStageBuilder* CourseRunnerNpc::GetBuilder() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->CourseBuilder.Get() : nullptr;
}

UiViewRoot* CourseRunnerNpc::GetUiRoot() {
    return GameManager::GetUiRoot();
}

void CourseRunnerNpc::Start() {
    AnimatedActor::Awake();
    eng::GameObject& o = Object();
    eng::Rigidbody& body = o.AddComponent<eng::Rigidbody>();
    // Body and capsule get the same set-up as the runner's, so both answer alike to the steps of
    // CourseBodyMotion.
    CourseRunnerPlayer::ShapeBody(body);
    Body = &body;
    eng::CapsuleCollider& capsule = o.AddComponent<eng::CapsuleCollider>();
    CourseRunnerPlayer::ShapeCapsule(capsule);
    Capsule = &capsule;
    CustomGravityBody& gravity = o.AddComponent<CustomGravityBody>();
    gravity.SetBody(&body);
    gravity.acceleration = CourseRunnerPlayer::kGravity;
    States.Request(CourseNpcState::Idle);
    // The hook captures this, so it has to be removed before the component goes; OnDestroy does
    // that. An id of 0 stands for no hook.
    if (eng::Physics3D* physics = eng::Physics3D::Of(GetWorld()))
        stepHook_ = physics->AddStepHook([this](float) { PhysicsStep(); });
}

// ComputeMotion and PhysicsStep both ask here which states move, so a new moving state has to be
// added or the figure is held still.
bool CourseRunnerNpc::Running() const {
    const CourseNpcState s = States.Current();
    return s == CourseNpcState::Pose || s == CourseNpcState::RunAlong || s == CourseNpcState::RunAside;
}

void CourseRunnerNpc::Update() {
    if (GameManager::IsPaused() || !GetBuilder()) return;
    EnterStates();
    UpdateState(GetWorld().GetTime().deltaTime);
    ComputeMotion();
}

void CourseRunnerNpc::EnterStates() {
    while (States.TryAdvance()) {
        switch (States.Current()) {
            case CourseNpcState::ReactLow:
                CrossFade(course::kLeadStandAnim, 0.5f);
                break;
            case CourseNpcState::Delay: {
                const GameDatabase* db = GameManager::GetGameDatabase();
                // Without a database an empty temporary list is used; the const reference keeps it
                // alive to the end of this block.
                const auto& delays = db ? db->courseTuning.npcStartDelays : std::vector<float>{};
                // An Index outside the list gives no delay. With delays {0.2, 0.5}, Index 1 waits
                // 0.5 s, while Index 2 gets 0 and asks for ReactHigh at the first frame with a
                // positive dt.
                Timer = Index >= 0 && static_cast<size_t>(Index) < delays.size()
                            ? delays[static_cast<size_t>(Index)]
                            : 0.0f;
                break;
            }
            case CourseNpcState::ReactHigh:
                CrossFade(course::kGoalAnim, 0.5f);
                break;
            case CourseNpcState::Pose:
                CrossFade(course::kFinalPoses[0], 0.5f);
                break;
            case CourseNpcState::RunAlong:
            case CourseNpcState::RunAside:
                CrossFade(course::kWalkAnim, 0.5f);
                break;
            case CourseNpcState::Hesitate:
                // No animation is started here, so the earlier one goes on during the half second
                // before RunAside.
                Timer = 0.5f;
                break;
            case CourseNpcState::ExtraFirst:
                CrossFade(course::kExtraFirstAnim, 0.5f);
                break;
            case CourseNpcState::ExtraSecond:
                CrossFade(course::kExtraSecondAnim, 0.5f);
                break;
            default:
                break;
        }
    }
}

void CourseRunnerNpc::UpdateState(float dt) {
    switch (States.Current()) {
        case CourseNpcState::Idle:
            FaceRunner();
            break;
        case CourseNpcState::Delay:
            FaceRunner();
            Timer -= dt;
            if (Timer < 0) States.Request(CourseNpcState::ReactHigh);
            break;
        case CourseNpcState::Pose:
        case CourseNpcState::RunAlong:
            MatchRunnerHeading();
            break;
        case CourseNpcState::Hesitate:
            FaceRunner();
            Timer -= dt;
            if (Timer < 0) States.Request(CourseNpcState::RunAside);
            break;
        case CourseNpcState::RunAside:
            TurnAside();
            break;
        case CourseNpcState::ExtraFirst:
            // ExtraSecond has no case in this switch, so the figure stays in it until another
            // state is requested.
            if (IsAnimationFinished(0)) States.Request(CourseNpcState::ExtraSecond);
            break;
        default:
            break;
    }
}

void CourseRunnerNpc::ComputeMotion() {
    eng::Rigidbody* body = Body.Get();
    if (!body) return;
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (Running()) {
        target_ = db ? db->courseTuning.runSpeed : 0.0f;
        VelocityStep = CourseBodyMotion::WantedStep(body->Velocity(), target_);
    } else {
        target_ = 0;
        VelocityStep = glm::vec3(0);
        CourseBodyMotion::Stand(*body);
    }
}

void CourseRunnerNpc::OnDestroy() {
    if (eng::Physics3D* physics = stepHook_ ? eng::Physics3D::Of(GetWorld()) : nullptr)
        physics->RemoveStepHook(stepHook_);
    stepHook_ = 0;
}

void CourseRunnerNpc::PhysicsStep() {
    // Physics calls this through the hook and not through Update, so the pause and enabled checks
    // are needed here too.
    if (!IsActiveAndEnabled() || GameManager::IsPaused() || !GetBuilder()) return;
    eng::Rigidbody* body = Body.Get();
    if (!body) return;
    if (States.Current() == CourseNpcState::RunAside) {
        // Along its own facing, unscaled: after its turn it keeps gaining speed along the new heading.
        VelocityStep = CourseBodyMotion::WantedStep(body->Velocity(), target_);
        // Multiplying by the mass makes the acceleration equal VelocityStep.z whatever the body
        // weighs.
        body->AddForce(GetTransform().Forward() * VelocityStep.z * body->mass, eng::ForceMode::Force);
    } else if (Running()) {
        VelocityStep = CourseBodyMotion::ApplyStep(*body, target_);
    }
}

void CourseRunnerNpc::FaceRunner() {
    CourseStageBuilder* b = GetBuilder();
    CourseRunnerPlayer* runner = b ? b->Runner.Get() : nullptr;
    if (!runner) return;
    const glm::vec3 to = runner->GetTransform().Position() - GetTransform().Position();
    // The height difference is dropped so that the figure turns without tilting. With the runner
    // almost straight above or below, no heading remains to normalize, and the rotation is left
    // alone.
    const glm::vec3 flat{to.x, 0, to.z};
    if (glm::dot(flat, flat) < 1e-8f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
    // Half of the remaining angle is closed per call: 80 degrees off becomes 40, then 20.
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), look, 0.5f));
}

void CourseRunnerNpc::MatchRunnerHeading() {
    CourseStageBuilder* b = GetBuilder();
    CourseRunnerPlayer* runner = b ? b->Runner.Get() : nullptr;
    if (!runner) return;
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), runner->GetTransform().Rotation(), 0.5f));
}

void CourseRunnerNpc::TurnAside() {
    // This is a fixed world heading, not a turn relative to the current one. From yaw 0 the first
    // two calls leave 81, then 72.9 degrees to go.
    const glm::quat aside = glm::quat(glm::radians(glm::vec3(0, 90, 0)));
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), aside, 0.1f));
}

bool CourseRunnerNpc::IsGrounded() {
    eng::CapsuleCollider* c = Capsule.Get();
    return c && CourseRunnerPlayer::GroundTest(GetWorld(), GetTransform().Position(), *c);
}

}  // namespace jiffy
