#include "ui/screens/RevealPresenter.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/PopBurst.h"
#include "ui/screens/StageSelectView.h"
#include "ui/screens/StageSlotParts.h"

namespace jiffy {
namespace {

constexpr const char* kRevealSound = "ui.reveal";
constexpr const char* kBurstSound = "ui.reveal_burst";

StageSelectView* View() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    return ui ? ui->StageSelect() : nullptr;
}

void SetActive(eng::GameObject* o, bool active) {
    if (o && o->ActiveSelf() != active) o->SetActive(active);
}

}  // namespace

void RevealPresenter::Update() {
    if (GameManager::IsPaused()) return;
    while (machine_.TryAdvance()) Enter();
    Step(GetWorld().GetTime().deltaTime);
}

void RevealPresenter::Enter() {
    StageSelectView* view = View();
    StageSlotParts* slot = view ? view->Slot(stage - 1) : nullptr;
    switch (machine_.Current()) {
        case RevealPresenterState::Appear:
            GameManager::PlaySfx(kRevealSound);
            if (view && slot) {
                if (eng::GameObject* m = GameObjectUtil::Spawn(view->RevealTemplate(), &slot->Object())) {
                    m->SetActive(true);
                    mark_ = m;
                }
                SetActive(slot->requirement.Get(), false);
            }
            timer_ = kAppearSeconds;
            break;
        case RevealPresenterState::Burst:
            GameManager::PlaySfx(kBurstSound);
            if (view && slot) {
                if (eng::GameObject* b = GameObjectUtil::Spawn(view->BurstTemplate(), &slot->Object())) {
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
                SetActive(slot->open.Get(), true);
                SetActive(slot->lock.Get(), false);
            }
            machine_.Request(RevealPresenterState::Settle);
            break;
        case RevealPresenterState::Settle:
            GameObjectUtil::SafeDestroy(mark_);
            machine_.Request(RevealPresenterState::Remove);
            break;
        default:
            break;
    }
}

void RevealPresenter::OnDestroy() {
    GameObjectUtil::SafeDestroy(mark_);
    GameObjectUtil::SafeDestroy(burst_);
}

JIFFY_COMPONENT(RevealPresenter)

}  // namespace jiffy
