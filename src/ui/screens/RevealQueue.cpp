/*
 * Works through a list of newly opened stages, one presenter at a time, and ends with a message
 * window. Next takes an entry and spawns its presenter, Presenting waits until that presenter's
 * handle reads null, and an empty list leads to Message and then Finish. With two entries the
 * states run Next, Presenting, Next, Presenting, Next, Message, Finish. There is no way back from
 * Message, so entries have to be enqueued before Next finds the list empty.
 */
#include "ui/screens/RevealQueue.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/GameServices.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/RevealPresenter.h"
#include "ui/screens/StageSelectView.h"

namespace jiffy {

StageSelectView* RevealQueue::View() {
    return MenuRoadViews::StageSelect();
}

bool RevealQueue::TakeFirst(RevealEntry& out) {
    if (pending_.empty()) return false;
    out = pending_.front();
    pending_.pop_front();
    return true;
}

RevealPresenter* RevealQueue::SpawnPresenter(int stage) {
    eng::GameObject* overlay = GameServices::GetOverlayRoot();
    if (!overlay) return nullptr;
    eng::GameObject& o = overlay->GetWorld().CreateObject(RevealPresenter::kObjectName, overlay);
    auto& p = o.AddComponent<RevealPresenter>();
    // The presenter reads stage when it enters a state, not in Start, so setting it after
    // AddComponent is early enough.
    p.stage = stage;
    return &p;
}

void RevealQueue::Update() {
    if (GameManager::IsPaused()) return;
    while (machine_.TryAdvance()) Enter();
    Step();
}

void RevealQueue::Enter() {
    StageSelectView* view = View();
    switch (machine_.Current()) {
        case RevealQueueState::Next: {
            RevealEntry entry;
            // Both branches request a state, and the loop in Update enters it within the same
            // frame.
            if (TakeFirst(entry)) {
                if (view) {
                    view->revealing = true;
                    view->revealStage = entry.stage;
                }
                // Without an overlay root this is null; Step then sees no presenter and moves on
                // to the next entry, so the queue does not stall.
                presenter_ = SpawnPresenter(entry.stage);
                machine_.Request(RevealQueueState::Presenting);
            } else {
                machine_.Request(RevealQueueState::Message);
            }
            break;
        }
        case RevealQueueState::Message:
            if (MessageWindow* w = GameServices::CreateMessageWindow()) {
                window_ = &w->Object();
                w->ShowText(GameManager::Localize(kMessageKey));
            }
            break;
        case RevealQueueState::Finish:
            // The flag stays set from the first entry through the message and is cleared only
            // here.
            if (view) view->revealing = false;
            GetWorld().Destroy(Object());
            break;
        default:
            break;
    }
}

void RevealQueue::Step() {
    switch (machine_.Current()) {
        case RevealQueueState::Presenting: {
            const PlayerInputState* in = GameManager::GetInputFrame();
            const bool skip =
                in && (in->IsPressed(GameManager::GetConfirmButton()) || in->IsPressed(kStartBit) ||
                       in->IsHeld(kLeftMouseBit) || in->IsHeld(kTouchBit));
            // Skip is tested before the presenter's end, so it wins when both fall in one frame.
            // Destroying the presenter runs its OnDestroy, which takes the mark and the burst off
            // the slot.
            if (skip) {
                if (RevealPresenter* p = presenter_.Get()) GetWorld().Destroy(p->Object());
                presenter_ = nullptr;
                if (StageSelectView* view = View()) {
                    // Stores the current bonus total for this kind before the view is opened
                    // again.
                    if (GameManager* gm = GameManager::Get())
                        view->acknowledged[gm->CurrentKind] = static_cast<int>(gm->GetBonusTotal());
                    view->Open();
                }
                // Entries still in pending_ are passed over, but the closing message is shown all
                // the same.
                machine_.Request(RevealQueueState::Message);
            } else if (!presenter_.Get()) {
                machine_.Request(RevealQueueState::Next);
            }
            break;
        }
        case RevealQueueState::Message: {
            eng::GameObject* w = window_.Get();
            MessageWindow* window = w ? w->GetComponent<MessageWindow>() : nullptr;
            // A window that could not be created, or that has gone by itself, counts as finished.
            if (!window) {
                machine_.Request(RevealQueueState::Finish);
            } else if (window->done) {
                GameObjectUtil::SafeDestroy(window_);
                machine_.Request(RevealQueueState::Finish);
            }
            break;
        }
        default:
            break;
    }
}

JIFFY_COMPONENT(RevealQueue)

}  // namespace jiffy
