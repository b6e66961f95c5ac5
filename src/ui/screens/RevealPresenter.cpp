/*
 * Plays the reveal of one stage slot as a small state machine driven by a single countdown. Update
 * enters the requested states through Enter, which starts sounds and effects and sets timer_, then
 * lets Step run the timer down and request the next state. The slot is looked up afresh in both,
 * and when it is missing the sounds and the timing still run to the end. The effects hang under
 * the slot, not under this object, so OnDestroy has to remove them.
 */
#include "ui/screens/RevealPresenter.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimationQueue.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/PopBurst.h"
#include "ui/screens/StageSelectView.h"
#include "ui/screens/StageSlotParts.h"

namespace jiffy {
namespace {

constexpr const char* kRevealSound = "ui.reveal";
constexpr const char* kBurstSound = "ui.reveal_burst";

StageSelectView* View() {
    return MenuRoadViews::StageSelect();
}

void SetActive(eng::GameObject* o, bool active) {
    if (o && o->ActiveSelf() != active) o->SetActive(active);
}

}  // namespace

void RevealPresenter::Update() {
    if (GameManager::IsPaused()) return;
    while (machine_.TryAdvance()) Enter();
    // A state entered just above already loses this frame's deltaTime here, while a request made
    // in Step waits for the next Update.
    Step(GetWorld().GetTime().deltaTime);
}

void RevealPresenter::Enter() {
    StageSelectView* view = View();
    StageSlotParts* slot = view ? view->Slot(stage - 1) : nullptr;
    switch (machine_.Current()) {
        case RevealPresenterState::Appear:
            GameManager::PlaySfx(kRevealSound);
            if (view && slot) {
                // Drawn last among the slots, so that the burst is not hidden under its neighbours.
                if (eng::GameObject* strip = slot->Object().Parent())
                    slot->Object().SetSiblingIndex(static_cast<int>(strip->Children().size()) - 1);
                if (eng::GameObject* m = GameObjectUtil::Spawn(view->RevealTemplate(), &slot->Object())) {
                    m->SetActive(true);
                    AnimationQueue* q = m->GetComponent<AnimationQueue>();
                    if (!q) q = &m->AddComponent<AnimationQueue>();
                    q->Enqueue(kRevealState, 0, false, 0, 0, true, false);
                    revealAnimation_ = q;
                }
                SetActive(slot->requirement.Get(), false);
            }
            timer_ = kAppearSeconds;
            break;
        case RevealPresenterState::Burst:
            GameManager::PlaySfx(kBurstSound);
            if (view && slot) {
                if (eng::GameObject* b = GameObjectUtil::Spawn(view->BurstTemplate(), &slot->Object())) {
                    // The component is in place before the copy is switched on.
                    if (!b->GetComponent<PopBurst>()) b->AddComponent<PopBurst>();
                    b->SetActive(true);
                    burst_ = b;
                }
            }
            timer_ = kBurstSeconds;
            break;
        case RevealPresenterState::Settle:
            timer_ = kSettleSeconds;
            break;
        case RevealPresenterState::Remove:
            GetWorld().Destroy(Object());
            break;
    }
}

void RevealPresenter::Step(float dt) {
    // Enter assigns timer_ instead of adding to it, so overshoot is dropped. With frames of 0.125
    // s, Appear runs 0.2, 0.075, -0.05 and then asks for Burst. A timer at exactly zero waits one
    // more frame.
    timer_ -= dt;
    if (timer_ >= 0) return;
    StageSelectView* view = View();
    StageSlotParts* slot = view ? view->Slot(stage - 1) : nullptr;
    switch (machine_.Current()) {
        case RevealPresenterState::Appear:
            machine_.Request(RevealPresenterState::Burst);
            break;
        case RevealPresenterState::Burst:
            if (slot) {
                // The slot changes only when Burst has run out; a presenter destroyed earlier
                // leaves these two objects as they were.
                SetActive(slot->open.Get(), true);
                SetActive(slot->lock.Get(), false);
            }
            machine_.Request(RevealPresenterState::Settle);
            break;
        case RevealPresenterState::Settle:
            DestroyRevealAnimation();
            machine_.Request(RevealPresenterState::Remove);
            break;
        default:
            break;
    }
}

void RevealPresenter::DestroyRevealAnimation() {
    // The queue component sits on the spawned mark, so its object is the whole mark. Settle calls
    // this first and OnDestroy again; the cleared handle makes the second call do nothing.
    if (AnimationQueue* q = revealAnimation_.Get()) GetWorld().Destroy(q->Object());
    revealAnimation_ = {};
}

void RevealPresenter::OnDestroy() {
    DestroyRevealAnimation();
    GameObjectUtil::SafeDestroy(burst_);
}

JIFFY_COMPONENT(RevealPresenter)

}  // namespace jiffy
