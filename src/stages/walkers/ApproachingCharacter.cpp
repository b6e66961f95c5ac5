/*
 * Moves a character towards the lead walker and turns the meeting, or a deadly contact, into the
 * stage's outcome. Collisions only request a state; the next unpaused Update enters it, claims the
 * outcome from the builder and starts a timer. When the timer runs out, the outcome is claimed
 * again, and that answer decides whether the GameManager's cleared or failed flag is set. The
 * builder is shared with the walkers, which is how a loss on their side can override a goal
 * reached here.
 */
#include "stages/walkers/ApproachingCharacter.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/walkers/ContactFlagProbe.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerCharacterBase.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(ApproachingCharacter)

namespace {
using S = ApproachingState;

void ControlOff() {
    if (GameManager::Exists()) GameManager::Instance()->ControlEnabled = false;
}
}  // namespace

void ApproachingCharacter::Fields(eng::FieldList<ApproachingCharacter>& f) {
    f("pathProbe", &ApproachingCharacter::PathProbe);
}

void ApproachingCharacter::Update() {
    if (GameManager::IsPaused()) return;
    EnterStates();
    UpdateState(GetWorld().GetTime().deltaTime);
}

void ApproachingCharacter::EnterStates() {
    TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder();
    // The loop asks again after each entry, so that a request made inside a case, such as Finished
    // from Goal, need not wait for another frame.
    while (States.TryAdvance()) {
        switch (States.Current()) {
            case S::Die:
                ControlOff();
                GameManager::PlaySfx(walkers::kDefeatSound);
                GameManager::PlaySfx(walkers::kApproacherDieSound);
                CrossFade(walkers::kDieAnim, 0.5f);
                StateTimer = kDieSeconds;
                // The answer is ignored here: this claim only registers the loss early, before the
                // animation has played. UpdateState checks the answer to its own claim.
                if (b) b->ClaimOutcome(false);
                break;
            case S::Goal:
                // A lead walker already on its way down keeps the stage lost.
                if (b && b->Outcome == WalkerOutcome::Failed) {
                    States.Request(S::Finished);
                    break;
                }
                ControlOff();
                CrossFade(walkers::kGoalAnim, 0.5f);
                StateTimer = kGoalSeconds;
                if (b) b->ClaimOutcome(true);
                break;
            default:
                break;
        }
    }
}

void ApproachingCharacter::UpdateState(float dt) {
    switch (States.Current()) {
        case S::Walk: {
            const float d = DirectionToLead();
            // The root's yaw sets the walking direction, because the step below goes along local
            // -x. With the lead at x 5 and this character at x 2, d is 1 and yaw 180 turns that
            // step towards +x. Without a lead d is 0, which gives yaw 0 and a walk towards -x.
            GetTransform().SetLocalRotation(WalkerCharacterBase::Yaw(d > 0 ? 180.0f : 0.0f));
            eng::GameObject* model = GetAnimatedObject();
            // When the animated object is the root itself, the cosmetic turning is skipped, as it
            // would overwrite the yaw that steers the walk.
            if (model == &Object()) model = nullptr;
            const ContactFlagProbe* probe = PathProbe.Get();
            if (probe && probe->Flag) {
                CrossFade(walkers::kWalkAnim, 0.5f);
                // The model turns by a share of the remaining angle: at dt 0.02 that is 0.08 of it
                // per frame. The cap at 1 keeps a frame longer than 0.25 s from turning past the
                // goal.
                if (model)
                    model->GetTransform().SetRotation(
                        glm::slerp(model->GetTransform().Rotation(),
                                   WalkerCharacterBase::Yaw(d > 0 ? 90.0f : -90.0f), std::min(1.0f, dt * 4)));
                eng::Transform& t = GetTransform();
                t.SetPosition(t.Position() + t.Rotation() * glm::vec3(-kSpeed * dt, 0, 0));
            } else {
                CrossFade(walkers::kStandAnim, 0.5f);
                if (model)
                    model->GetTransform().SetRotation(glm::slerp(model->GetTransform().Rotation(),
                                                                 WalkerCharacterBase::Yaw(180),
                                                                 std::min(1.0f, dt * 8)));
            }
            break;
        }
        case S::Die:
        case S::Goal: {
            StateTimer -= dt;
            if (StateTimer >= 0) break;
            const bool cleared = States.Current() == S::Goal;
            TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder();
            // With a builder present, a flag is set only if the claim is granted. Finished is
            // requested either way, so this block does not run again for the same outcome.
            if ((!b || b->ClaimOutcome(cleared)) && GameManager::Exists()) {
                if (cleared) {
                    GameManager::Instance()->StageCleared = true;
                } else {
                    GameManager::Instance()->StageFailed = true;
                }
            }
            States.Request(S::Finished);
            break;
        }
        default:
            break;
    }
}

void ApproachingCharacter::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (States.Current() != S::Walk) return;
    const std::string& name = collision.OtherName();
    // The partner prefix is compared as a whole name here; a longer name that merely begins with
    // it does not match.
    if (name == walkers::kHazardNameD || name == walkers::kPartnerWalkerPrefix) {
        GetWorld().Destroy(collision.OtherObject());
        States.Request(S::Die);
    } else if (name == walkers::kLeadWalkerName) {
        States.Request(S::Goal);
    }
}

float ApproachingCharacter::DirectionToLead() const {
    const TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder();
    const WalkerCharacterBase* lead = b ? b->LeadWalker.Get() : nullptr;
    if (!lead) return 0;
    const float d = lead->GetTransform().Position().x - GetTransform().Position().x;
    return d > 0 ? 1.0f : d < 0 ? -1.0f : 0.0f;
}

}  // namespace jiffy
