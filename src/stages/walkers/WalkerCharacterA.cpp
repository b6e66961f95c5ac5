/*
 * Runs a lead walker that stands until no partner-seeking walker is left, and holds the fall,
 * contact and ending steps as free functions that work on any walker base and state machine.
 * Contacts and steps only request states; each unpaused update first enters the pending ones, then
 * runs the step of the current one. An ending claims the stage's outcome with the builder as it
 * begins, but the game manager's cleared or failed flag is written only when its timer runs out.
 */
#include "stages/walkers/WalkerCharacterA.h"

#include "core/app/GameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerCharacterB.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(WalkerCharacterA)

namespace {

void ControlOff() {
    if (GameManager::Exists()) GameManager::Instance()->ControlEnabled = false;
}

// Writes the outcome once the closing sequence ends, unless another actor decided the stage first.
void Decide(bool cleared) {
    TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder();
    // Claiming again what this walker claimed on entry succeeds, so only an opposite earlier
    // outcome stops the write. Without a builder there is nothing to claim and the flag is written
    // directly.
    if (b && !b->ClaimOutcome(cleared)) return;
    if (!GameManager::Exists()) return;
    if (cleared) {
        GameManager::Instance()->StageCleared = true;
    } else {
        GameManager::Instance()->StageFailed = true;
    }
}

}  // namespace

void EnterLeadState(WalkerCharacterBase& self, StateMachine<WalkerState>& states, WalkerState state,
                    float longHold) {
    switch (state) {
        case WalkerState::Fall:
            self.CrossFade(walkers::kFallAnim, 0.5f);
            break;
        case WalkerState::Land:
            GameManager::PlaySfx(walkers::kLandSound);
            self.CrossFade(walkers::kLandAnim, 0.5f);
            break;
        case WalkerState::CaughtShort:
        case WalkerState::CaughtLong:
            ControlOff();
            self.CrossFade(walkers::kCaughtAnim, 0.5f);
            self.StateTimer = state == WalkerState::CaughtShort ? WalkerCharacterA::kShortHold : longHold;
            break;
        case WalkerState::Die:
            ControlOff();
            self.CrossFade(walkers::kDieAnim, 0.1f);
            self.StateTimer = WalkerCharacterA::kDieSeconds;
            break;
        case WalkerState::Goal: {
            // A stage already lost stays lost: the goal pose is not struck over it.
            TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder();
            if (b && b->Outcome == WalkerOutcome::Failed) {
                // Requested during entry, Finished is taken up by the caller's same loop, so the
                // goal timer does not start and Decide(true) is not reached.
                states.Request(WalkerState::Finished);
                break;
            }
            ControlOff();
            self.CrossFade(walkers::kGoalAnim, 0.5f);
            self.StateTimer = WalkerCharacterA::kGoalSeconds;
            if (b) b->ClaimOutcome(true);
            break;
        }
        default:
            break;
    }
    // The claim comes at the start of the sequence so that nothing can clear the stage while the
    // hold or death animation plays. A catch claims here and its Die claims again, which is
    // harmless because the outcome is the same. If the stage was already cleared, the walker still
    // plays its death, but Decide later writes nothing.
    if (state == WalkerState::Die || state == WalkerState::CaughtShort || state == WalkerState::CaughtLong) {
        if (TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder()) b->ClaimOutcome(false);
    }
}

void UpdateLeadFall(WalkerCharacterBase& self, StateMachine<WalkerState>& states) {
    if (states.Current() == WalkerState::Fall) {
        std::string floor;
        if (!self.ProbeFloor(floor)) return;
        // These three floors get no landing dust; the landing itself goes ahead on them as on any
        // other.
        if (floor != walkers::kHazardNameE && floor != walkers::kHazardNameB &&
            floor != walkers::kBurstActorName)
            StageEffects::Spawn(walkers::kLandDustEffect, self.GetAnimatedObject());
        states.Request(WalkerState::Land);
    } else if (states.Current() == WalkerState::Land) {
        if (self.IsAnimationFinished(0)) states.Request(WalkerState::Stand);
    }
}

// Advances a catch into Die and both Die and Goal into Finished. Other states fall through
// untouched, so a finished walker can keep calling this each frame.
void UpdateLeadEnding(WalkerCharacterBase& self, StateMachine<WalkerState>& states, float dt,
                      std::string_view shortEffect, std::string_view longEffect) {
    switch (states.Current()) {
        case WalkerState::CaughtShort:
        case WalkerState::CaughtLong:
            self.FaceToward(self.CatchPoint);
            self.TurnVisual(self.CatchPoint);
            self.StateTimer -= dt;
            if (self.StateTimer < 0) {
                const glm::vec3 p = self.GetTransform().Position() - glm::vec3(0, 0, 1);
                const std::string_view effect =
                    states.Current() == WalkerState::CaughtShort ? shortEffect : longEffect;
                // The effect takes the rotation the catcher had at the moment of contact, saved by
                // HandleLeadContact, so the catcher need not exist any longer.
                if (eng::GameObject* e = StageEffects::SpawnAt(effect, p))
                    e->GetTransform().SetRotation(self.CatchRotation);
                states.Request(WalkerState::Die);
            }
            break;
        case WalkerState::Die:
            self.ReshapeCollider();
            self.StateTimer -= dt;
            if (self.StateTimer < 0) {
                Decide(false);
                states.Request(WalkerState::Finished);
            }
            break;
        case WalkerState::Goal:
            self.StateTimer -= dt;
            if (self.StateTimer < 0) {
                Decide(true);
                states.Request(WalkerState::Finished);
            }
            break;
        default:
            break;
    }
}

bool HandleLeadContact(WalkerCharacterBase& self, StateMachine<WalkerState>& states,
                       const eng::Collision2D& collision) {
    const WalkerState s = states.Current();
    // Once the walker is in an ending state, further contacts are ignored; otherwise a hazard
    // touched during the death animation would restart it.
    if (s != WalkerState::Stand && s != WalkerState::Fall && s != WalkerState::Land) return false;
    eng::GameObject& other = collision.OtherObject();
    const std::string& name = other.Name();
    if (walkers::IsDeadlyHazard(name)) {
        WalkerCharacterBase::PlayHazardEffect(self, collision);
        states.Request(WalkerState::Die);
        return true;
    }
    if (name == walkers::kWalkerNameA || name == walkers::kWalkerNameB) {
        const WalkerCharacterB* catcher = other.GetComponent<WalkerCharacterB>();
        // A catcher that is itself on its way out no longer catches, nor does an object that bears
        // the name without the component.
        if (!catcher || catcher->Done) return false;
        self.CatchPoint = other.GetTransform().Position();
        self.CatchRotation = other.GetTransform().LocalRotation();
        // The name of the catcher alone selects the hold and, later, the effect.
        states.Request(name == walkers::kWalkerNameA ? WalkerState::CaughtShort : WalkerState::CaughtLong);
        return true;
    }
    return false;
}

void WalkerCharacterA::Awake() {
    CacheCollider();
    States.Request(WalkerState::Stand);
}

void WalkerCharacterA::Update() {
    if (GameManager::IsPaused()) return;
    EnterStates();
    UpdateState(GetWorld().GetTime().deltaTime);
}

void WalkerCharacterA::EnterStates() {
    while (States.TryAdvance()) {
        const WalkerState s = States.Current();
        if (s == WalkerState::Stand) {
            CrossFade(walkers::kLeadStandAnim, 0.5f);
        } else {
            EnterLeadState(*this, States, s, kLongHold);
        }
    }
}

void WalkerCharacterA::UpdateState(float dt) {
    switch (States.Current()) {
        case WalkerState::Stand: {
            // The floor is tested before the goal, so a walker whose floor goes in the same frame
            // as the last partner walker falls first and reaches its goal after landing.
            if (!IsGrounded()) {
                States.Request(WalkerState::Fall);
                break;
            }
            const TargetSelectStageBuilder* b = GetBuilder();
            // Without a builder the count is not consulted and the goal is requested straight
            // away.
            if (b && b->CountLiveA() > 0) break;
            States.Request(WalkerState::Goal);
            break;
        }
        case WalkerState::Fall:
        case WalkerState::Land:
            UpdateLeadFall(*this, States);
            break;
        // The two catches, Die and Goal land here, as does Finished, for which the call does
        // nothing.
        default:
            UpdateLeadEnding(*this, States, dt, walkers::kCatchEffectD, walkers::kCatchEffectB);
            break;
    }
}

void WalkerCharacterA::OnCollisionEnter2D(const eng::Collision2D& collision) {
    HandleLeadContact(*this, States, collision);
}

}  // namespace jiffy
