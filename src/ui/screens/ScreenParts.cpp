/*
 * Gives the menu screens static access to shared interface views, input and unlock checks, so they
 * need not handle missing views themselves. The accessors fetch the interface root or input anew
 * on each call and fall back to null, idle input or no action. The hint text is the one piece of
 * state kept here, as a handle shared by all callers.
 */
#include "ui/screens/ScreenParts.h"

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/flow/SceneContentLoader.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerInputPair.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/screens/StageClearScreenController.h"

namespace jiffy {

eng::Handle<eng::Text>& ScreenParts::Hint() {
    static eng::Handle<eng::Text> hint;
    return hint;
}

void ScreenParts::BindHint(const SceneContentLoader& content) {
    // A path that is not found keeps the earlier binding, whereas an object without a Text clears
    // it.
    if (eng::GameObject* o = content.FindByPath(kHintPath)) Hint() = o->GetComponent<eng::Text>();
}

void ScreenParts::SetHint(const std::string& key) {
    if (eng::Text* t = Hint().Get()) t->SetText(GameManager::Localize(key));
}

TickerView* ScreenParts::Ticker() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    return ui ? ui->Ticker() : nullptr;
}

const PlayerInputState& ScreenParts::Input() {
    // Static, because the function returns a reference that must outlive the call.
    static const PlayerInputState kIdle{0};
    const PlayerInputState* in = GameManager::GetInputFrame();
    return in ? *in : kIdle;
}

PointerGesture ScreenParts::Release() {
    if (!PointerInputPair::Exists()) return PointerGesture::None;
    PointerInputPair* p = PointerInputPair::Instance();
    // The mouse tracker is asked first, so its gesture wins when both report a release in the same
    // frame.
    for (PointerGestureTracker* t : {p->MouseTracker(), p->PointerTracker()})
        if (t && t->ReleaseGesture() != PointerGesture::None) return t->ReleaseGesture();
    return PointerGesture::None;
}

bool ScreenParts::BackClicked() {
    TickerView* t = Ticker();
    return t && t->IsBackClicked();
}

void ScreenParts::TickMenuFrame(float dt) {
    UiViewRoot* ui = GameManager::GetUiRoot();
    if (!ui) return;
    if (PlainPanelView* p = ui->MenuBackdrop()) p->RequestShow();
    if (TickerView* t = ui->Ticker()) t->Tick(dt);
}

void ScreenParts::ShowPoints() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    const SaveData* save = GameServices::GetSaveData();
    // Both are needed: the view to draw on and the save for the number.
    if (!ui || !save) return;
    if (CounterLabel* c = ui->Points()) {
        c->SetValue(save->Points);
        c->RequestShow();
    }
}

void ScreenParts::AddTarget(AnimatedButtonGroup& group, eng::GameObject* object, int id) {
    if (!object) return;
    MenuButtonTarget* t = object->GetComponent<MenuButtonTarget>();
    if (!t) t = &object->AddComponent<MenuButtonTarget>();
    // The id is written even to a target that was already there, so a later call can renumber it.
    t->id = id;
    group.Add(t);
}

AnimatedUiElement* ScreenParts::LookOn(eng::GameObject* object) {
    if (!object) return nullptr;
    AnimatedUiElement* e = object->GetComponent<AnimatedUiElement>();
    if (!e) {
        e = &object->AddComponent<AnimatedUiElement>();
        // Binding happens only for a newly added element; an existing one keeps the parts it has.
        e->BindOwnParts();
    }
    return e;
}

eng::GameObject* ScreenParts::RunUnlockCheck(bool withDailyGoals, eng::GameObject* queue) {
    MessageQueuePanel* panel = queue ? queue->GetComponent<MessageQueuePanel>() : nullptr;
    // Remembers who owns the panel: only one made here may be destroyed below.
    const bool created = !panel;
    if (!panel) panel = GameServices::CreateMessageQueuePanel();
    if (!panel) return nullptr;
    if (withDailyGoals) {
        StageClearScreenController::CheckItemUnlocks(panel);
        StageClearScreenController::CheckItemUnlocks(panel);
    }
    StageClearScreenController::CheckUnlockConditions(panel, 0);
    // The count includes messages that were waiting before the check. A queue passed in with two
    // left is returned even if nothing new was met; with none left the result is null, but that
    // queue is not destroyed.
    if (panel->PendingCount() > 0) return &panel->Object();
    if (created) panel->GetWorld().Destroy(panel->Object());
    return nullptr;
}

}  // namespace jiffy
