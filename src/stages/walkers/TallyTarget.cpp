/*
 * Runs one target as a small state machine: a trigger in the ready state leads to success or
 * failure, and the result animation on AnimatorA decides when that state is left. Clicks and the
 * builder's confirm meet in the button's clicked flag: Activate stores a request, and UpdateState
 * turns it into a click. A click on an unselected target only selects it through the stage
 * builder; a click on the selected one reads the success probe. Hits are counted in the
 * GameManager, and the builder reads IsDone to move the selection on.
 */
#include "stages/walkers/TallyTarget.h"

#include "core/app/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/ContactFlagProbe.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerCharacterBase.h"
#include "stages/walkers/WalkerNames.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(TallyTarget)

namespace {
using S = TallyTargetState;

void EnableButton(MenuButtonTarget* b, bool on) {
    if (b) b->inputEnabled = on;
}
}  // namespace

void TallyTarget::Fields(eng::FieldList<TallyTarget>& f) {
    f("successProbe", &TallyTarget::SuccessProbe)("button", &TallyTarget::Button)(
        "animatorA", &TallyTarget::AnimatorA)("effectParent", &TallyTarget::EffectParent)(
        "follower", &TallyTarget::Follower)("anchor", &TallyTarget::Anchor)("animatorB",
                                                                            &TallyTarget::AnimatorB);
}

void TallyTarget::Start() {
    if (GameManager::Exists()) GameManager::Instance()->TallyTargets += 1;
    if (eng::MeshRenderer* r = Object().GetComponent<eng::MeshRenderer>()) r->SetEnabled(false);
    OwnCollider = Object().GetComponent<eng::Collider2D>();
    StartPosition = GetTransform().Position();
    if (MenuButtonTarget* b = Button.Get()) {
        b->inputEnabled = true;
        b->shown = true;
    }
    States.Request(S::Ready);
}

void TallyTarget::Update() {
    if (GameManager::IsPaused()) return;
    // Entering comes first: a state requested in the last UpdateState has its animation started
    // before UpdateState asks whether that animation is finished.
    EnterStates();
    UpdateState();
    UpdateFollower();
}

void TallyTarget::Activate() {
    // Only a ready target takes a trigger; one arriving during a result animation would otherwise
    // wait in the flag and fire on its own once the target is ready again.
    const MenuButtonTarget* b = Button.Get();
    if (States.Current() != S::Ready || States.HasPending() || !b || !b->TakesInput()) return;
    ActivateRequested = true;
}

bool TallyTarget::IsDone() const {
    // Counted is set on entering Success, so the target is done while its success animation still
    // runs and the selection can leave it at once.
    return Counted != 0 || States.Current() == S::Done;
}

void TallyTarget::EnterStates() {
    while (States.TryAdvance()) {
        MenuButtonTarget* button = Button.Get();
        switch (States.Current()) {
            case S::Ready:
                EnableButton(button, true);
                break;
            case S::Success:
                if (GameManager::Exists()) GameManager::Instance()->TallyHits += 1;
                GameManager::PlaySfx(walkers::kSuccessSound);
                PlayAnimA(walkers::kSuccessAnim);
                PlayAnimB(walkers::kSuccessAnim);
                EnableButton(button, false);
                StageEffects::Spawn(walkers::kSuccessEffect, EffectParent.Get());
                Counted = 1;
                break;
            case S::Fail:
                // Drops any trigger left in the flag, so the return to Ready does not fire by
                // itself.
                ActivateRequested = false;
                GameManager::PlaySfx(walkers::kFailSound);
                PlayAnimA(walkers::kFailAnim);
                PlayAnimB(walkers::kFailAnim);
                EnableButton(button, false);
                StageEffects::Spawn(walkers::kFailEffect, EffectParent.Get());
                break;
            case S::Done:
                // The colliders go off only here, after the success animation, and UpdateState has
                // no way out of Done.
                if (eng::Collider2D* c = button ? button->Object().GetComponent<eng::Collider2D>() : nullptr)
                    c->SetEnabled(false);
                if (eng::Collider2D* c = OwnCollider.Get()) c->SetEnabled(false);
                break;
            default:
                break;
        }
    }
}

void TallyTarget::UpdateState() {
    switch (States.Current()) {
        case S::Ready: {
            MenuButtonTarget* button = Button.Get();
            if (ActivateRequested) {
                ActivateRequested = false;
                // Routes a confirm through the same checks as a click; TakesInput is asked again
                // because the button may have changed since Activate.
                if (button && button->TakesInput()) button->clicked = true;
            }
            if (!button || !button->clicked || !button->TakesInput()) break;
            TargetSelectStageBuilder* b = WalkerCharacterBase::GetBuilder();
            if (!b) break;
            if (b->IsSelected(this)) {
                const ContactFlagProbe* probe = SuccessProbe.Get();
                // A target without a probe fails, the same as one whose probe flag is unset.
                States.Request(probe && probe->Flag ? S::Success : S::Fail);
            } else {
                b->Select(this);
            }
            break;
        }
        case S::Success:
            if (IsAnimAFinished()) States.Request(S::Done);
            break;
        case S::Fail:
            if (IsAnimAFinished()) States.Request(S::Ready);
            break;
        default:
            break;
    }
}

void TallyTarget::UpdateFollower() {
    eng::GameObject* follower = Follower.Get();
    eng::GameObject* parent = EffectParent.Get();
    if (!follower || !parent) return;
    // The follower's local y becomes the parent's local y divided by the parent's y scale: y 3 at
    // scale 2 gives 1.5. A zero scale is skipped to avoid the division.
    const float scale = parent->GetTransform().LocalScale().y;
    if (scale == 0) return;
    glm::vec3 p = follower->GetTransform().LocalPosition();
    p.y = parent->GetTransform().LocalPosition().y / scale;
    follower->GetTransform().SetLocalPosition(p);
}

// Keeps the state name for IsAnimAFinished to compare, and enables the animator before playing.
void TallyTarget::PlayAnimA(std::string_view state) {
    eng::Animator* a = AnimatorA.Get();
    if (!a) return;
    AnimStateA = std::string(state);
    a->SetEnabled(true);
    a->Play(state);
}

void TallyTarget::PlayAnimB(std::string_view state) {
    eng::Animator* a = AnimatorB.Get();
    if (!a) return;
    AnimStateB = std::string(state);
    a->SetEnabled(true);
    a->Play(state);
}

// The name check keeps the end of an earlier animation from passing as the end of this one. With
// no AnimatorA the answer stays false and UpdateState does not leave a result state, so the state
// flow needs that handle, while AnimatorB has no part in it.
bool TallyTarget::IsAnimAFinished() const {
    const eng::Animator* a = AnimatorA.Get();
    if (!a) return false;
    const eng::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return info.IsName(AnimStateA) && info.normalizedTime >= 1;
}

bool TallyTarget::IsAnimBFinished() const {
    const eng::Animator* a = AnimatorB.Get();
    if (!a) return false;
    const eng::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return info.IsName(AnimStateB) && info.normalizedTime >= 1;
}

glm::vec3 TallyTarget::AnchorPosition() const {
    const eng::GameObject* a = Anchor.Get();
    return a ? a->GetTransform().Position() : GetTransform().Position();
}

}  // namespace jiffy
