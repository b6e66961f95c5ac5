/*
 * Runs the records screen: it fades in, downloads the leaderboards, reports a failure in a message
 * window, and then lets the player browse until they go back to the main menu. A frame enters
 * requested states, polls the current one and asks for its panels, in that order. The header,
 * store and view belong to RecordsUiController, and without it those steps do nothing. The request
 * set and the error window are created here at run time, held by handles and destroyed here too.
 */
#include "ui/screens/records/RecordsScreenController.h"

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/GameSaveRules.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "core/input/PointerInputPair.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "steam/host/LeaderboardRequestSet.h"
#include "ui/framework/PulseDotsIndicator.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/framework/ViewParts.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/records/RecordsUiController.h"
#include "ui/screens/records/RecordsView.h"

namespace jiffy {
namespace {

using S = RecordsScreenState;

// Null while no controller exists. It is looked up anew at each use instead of being kept.
RecordsUiController* Ui() {
    return RecordsUiController::Exists() ? RecordsUiController::Instance() : nullptr;
}

}  // namespace

// Only requests the first state. Its entry code runs in the first Update whose time scale is not
// zero.
void RecordsScreenController::Start() {
    current_ = this;
    stateMachine_.Request(S::Opening);
}

// Either handle may be empty, when the screen closes before the download or without an error, so
// both are tested before anything is destroyed.
void RecordsScreenController::OnDestroy() {
    GameObjectUtil::DestroyChildren(GetEffectRoot());
    if (LeaderboardRequestSet* r = requests_.Get()) GetWorld().Destroy(r->Object());
    if (eng::GameObject* w = errorWindow_.Get()) GetWorld().Destroy(*w);
    // Cleared only if it still points here, so a controller that has already taken the slot keeps
    // it.
    if (current_ == this) current_ = nullptr;
}

// Null both when the window is gone and when its object has no MessageWindow. UpdateState takes
// either as dismissed.
MessageWindow* RecordsScreenController::ErrorWindow() const {
    eng::GameObject* w = errorWindow_.Get();
    return w ? w->GetComponent<MessageWindow>() : nullptr;
}

LeaderboardRequestSet* RecordsScreenController::CreateLeaderboardRequests() {
    RecordsUiController* ui = Ui();
    eng::GameObject& object = GetWorld().CreateObject(kRequestsName, GetOverlayRoot());
    auto& set = object.AddComponent<LeaderboardRequestSet>();
    // The calendar is read once for the set, so one download works with a single date even if the
    // month turns while it runs.
    set.Now = ReadCalendar().time;
    set.Save = GetSaveData();
    set.Rules = ui ? ui->Rules() : nullptr;
    set.Store = ui ? &ui->Store() : nullptr;
    // The callback captures nothing and finds the indicator again at each call, so a late progress
    // report can't reach a view that has been destroyed.
    set.PublishProgress = [](float progress) {
        if (RecordsUiController* u = Ui())
            if (PulseDotsIndicator* d = u->Header().dots.Get()) d->progress = progress;
    };
    return &set;
}

void RecordsScreenController::Update() {
    if (GetWorld().GetTime().timeScale == 0) return;
    EnterState();
    UpdateState();
    TickViews();
}

void RecordsScreenController::EnterState() {
    RecordsUiController* ui = Ui();
    if (!ui) return;
    RecordsView& view = ui->View();
    TickerView* ticker = ScreenParts::Ticker();
    while (stateMachine_.TryAdvance()) {
        switch (stateMachine_.Current()) {
            case S::Opening:
                // Results of an earlier visit are dropped before the view opens. The loading_ flag
                // stays set until the download has ended and its delay has run out.
                ui->Store().Clear();
                loading_ = true;
                viewparts::SetText(ui->Header().label.Get(), GameManager::Localize(kHeaderKey));
                GameManager::PlayMusic(kMusic, 0);
                view.Open();
                if (ticker) {
                    ticker->ResetBackButton();
                    ticker->SetPartsActive(true);
                }
                viewparts::SetTickerHint(GameManager::Localize(kStatusKey));
                FadeIn(0.5f);
                break;
            case S::Loading:
                loadingDelay_ = kLoadingDelay;
                // Reset before the set is created, because the set reports its progress into this
                // same indicator.
                if (PulseDotsIndicator* d = ui->Header().dots.Get()) d->progress = 0;
                eng::Log::Info("RecordsScreen: downloading the boards of the month");
                requests_ = CreateLeaderboardRequests();
                break;
            case S::Error:
                // If no window could be made, errorWindow_ stays empty and UpdateState goes
                // straight on to Browse.
                if (MessageWindow* w = CreateMessageWindow()) {
                    errorWindow_ = &w->Object();
                    w->ShowText(GameManager::Localize(kErrorKey));
                }
                break;
            // Input is first enabled here, once the store holds its final contents.
            case S::Browse:
                view.EnableInput();
                if (ticker) ticker->EnableBackButton();
                break;
            case S::Leaving:
                view.DisableInput();
                if (ticker) ticker->DisableBackButton();
                FadeOut(0.5f);
                break;
            case S::Done:
                // Done is entered after the fade-out, and entry code runs once, so the scene is
                // requested a single time.
                RequestScene(SceneId::MainMenu);
                view.DisableInput();
                if (ticker) ticker->DisableBackButton();
                break;
        }
    }
}

void RecordsScreenController::UpdateState() {
    RecordsUiController* ui = Ui();
    if (!ui || !stateMachine_.Started()) return;
    switch (stateMachine_.Current()) {
        case S::Opening:
            if (IsFadeSettled()) stateMachine_.Request(S::Loading);
            break;
        case S::Loading: {
            LeaderboardRequestSet* set = requests_.Get();
            // A set destroyed from outside counts as a failed download.
            if (set && !set->IsFinished()) break;
            // The countdown starts only when the set has finished or is gone, so the delay is
            // added to the download time. With a delay of 1 s and frames of 0.25 s, the fourth
            // such frame reaches 0 and moves on.
            loadingDelay_ -= GetWorld().GetTime().deltaTime;
            if (loadingDelay_ > 0) break;
            loading_ = false;
            if (!set || set->HasFailed()) {
                // A failed download may have filled part of the store, so it is emptied before the
                // panels are refreshed below. Browse then works on an empty store.
                ui->Store().Clear();
                stateMachine_.Request(S::Error);
            } else {
                stateMachine_.Request(S::Browse);
            }
            ui->View().RefreshHeader();
            ui->View().RefreshPanels();
            break;
        }
        case S::Error:
            if (MessageWindow* w = ErrorWindow(); !w || w->done) {
                // The object is tested apart from the window, since it can still exist when its
                // MessageWindow does not. Emptying the handle keeps OnDestroy from seeing it
                // again.
                if (eng::GameObject* o = errorWindow_.Get()) GetWorld().Destroy(*o);
                errorWindow_ = nullptr;
                stateMachine_.Request(S::Browse);
            }
            break;
        case S::Browse: {
            TickerView* t = ScreenParts::Ticker();
            // The back click counts only if there is a ticker. A true result means the player
            // wants to leave.
            if (ui->View().Update(ScreenParts::Input(), t && t->IsBackClicked(), ScreenParts::Release(),
                                  GetWorld().GetTime().deltaTime))
                stateMachine_.Request(S::Leaving);
            break;
        }
        case S::Leaving:
            if (!IsFading()) stateMachine_.Request(S::Done);
            break;
        case S::Done:
            break;
    }
}

void RecordsScreenController::TickViews() {
    RecordsUiController* ui = Ui();
    if (!ui) return;
    viewparts::SetTickerHint(GameManager::Localize(kStatusKey));
    ui->Backdrop().RequestShow();
    // The header is requested through Opening and Loading, the loading sign only once Loading is
    // current.
    if (loading_) {
        ui->Header().handle.RequestShow();
        if (stateMachine_.Current() == S::Loading) ui->Header().loading.RequestShow();
    }
    const S s = stateMachine_.Current();
    // The view is requested from Error onwards, so the records panel is already up while the error
    // window waits. The ticker moves in these states only.
    if (s == S::Error || s == S::Browse || s == S::Leaving || s == S::Done) {
        ui->View().RequestShow();
        if (TickerView* t = ScreenParts::Ticker()) t->Tick(GetWorld().GetTime().deltaTime);
    }
}

JIFFY_COMPONENT(RecordsScreenController)

}  // namespace jiffy
