/*
 * Runs the screen on which the player picks a run, from the fade-in through browsing to the
 * fade-out. RunSelectView does the choosing; its cancelled flag and shared cursor then decide
 * between the main menu and the start of a run. A frame enters requested states, polls the current
 * one and requests the panels, so a request made while polling is entered on the next frame.
 */
#include "ui/screens/run_select/RunSelectScreenController.h"

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "core/input/PointerInputPair.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/run_select/RunSelectView.h"
#include "ui/screens/run_select/RunSelectViewRoot.h"

namespace jiffy {
namespace {

using S = RunSelectState;

RunSelectView* View() {
    return RunSelectViewRoot::Exists() ? &RunSelectViewRoot::Instance()->View() : nullptr;
}

// Shared by Closing, Leaving and Left, so the view and the back button go off together.
void InputOff(RunSelectView& v) {
    v.DisableInput();
    if (TickerView* t = ScreenParts::Ticker()) t->DisableBackButton();
}

}  // namespace

// The index counts from 0, while plans and run records count from 1, so index 0 starts plan 1.
// Without a game manager or a database it returns before anything is changed.
void RunSelectScreenController::StartRunOf(int index) {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    gm->RunTime = 0;
    gm->RunScore = 0;
    // Time and score are reset and the order is drawn before StartRun, so the run begins with its
    // own values and not those of the last one.
    gm->RunOrder.Start(index + 1, db->drawPlans, db->drawPools, gm->GetWorld().Rng());
    // The attempt is counted at the start, so a run that is given up counts too. A missing record
    // is skipped and the run still starts.
    if (RunRecord* r = gm->GetSaveData().GetRunRecord(index + 1)) r->AddAttempt();
    StartRun();
}

void RunSelectScreenController::Update() {
    if (GetWorld().GetTime().timeScale == 0) return;
    EnterState();
    UpdateState();
    UiViewRoot* ui = GameManager::GetUiRoot();
    if (ui && ui->MenuBackdrop()) ui->MenuBackdrop()->RequestShow();
    if (RunSelectView* v = View()) v->RequestShow();
    if (ui && ui->Points()) ui->Points()->RequestShow();
    if (TickerView* t = ScreenParts::Ticker()) t->Tick(GetWorld().GetTime().deltaTime);
}

void RunSelectScreenController::EnterState() {
    RunSelectView* v = View();
    if (!v) return;
    TickerView* ticker = ScreenParts::Ticker();
    while (stateMachine_.TryAdvance()) {
        switch (stateMachine_.Current()) {
            case S::Opening:
                GameManager::PlayMusic(kMusic, 0);
                v->Open();
                // The total is written once on opening; later frames only ask for the label to be
                // shown.
                if (UiViewRoot* ui = GameManager::GetUiRoot(); ui && ui->Points())
                    ui->Points()->SetValue(GameManager::Instance()->GetPointsTotal());
                if (ticker) {
                    ticker->ResetBackButton();
                    ticker->SetPartsActive(true);
                }
                viewparts::SetTickerHint(GameManager::Localize(kHintKey));
                FadeIn(0.5f);
                break;
            // A pass-through state: its request is taken by the same loop, so Browsing is entered
            // in the same frame. Closing leads to Leaving in the same way.
            case S::Opened:
                stateMachine_.Request(S::Browsing);
                break;
            case S::Browsing:
                v->EnableInput();
                if (ticker) ticker->EnableBackButton();
                break;
            case S::Closing:
                InputOff(*v);
                stateMachine_.Request(S::Leaving);
                break;
            case S::Leaving:
                InputOff(*v);
                FadeOut(0.5f);
                // After a cancel the music plays on through the fade; only the start of a run
                // fades it out.
                if (!v->cancelled) GameManager::FadeOutMusic(0.5f);
                break;
            case S::Left:
                InputOff(*v);
                break;
        }
    }
}

void RunSelectScreenController::UpdateState() {
    RunSelectView* v = View();
    if (!v || !stateMachine_.Started()) return;
    switch (stateMachine_.Current()) {
        case S::Opening:
            if (IsFadeSettled()) stateMachine_.Request(S::Opened);
            break;
        case S::Browsing: {
            TickerView* t = ScreenParts::Ticker();
            if (v->Update(ScreenParts::Input(), t && t->IsBackClicked(), ScreenParts::Release(),
                          GetWorld().GetTime().deltaTime))
                stateMachine_.Request(S::Closing);
            break;
        }
        case S::Leaving:
            // Neither way out is taken until the fade has ended. Left is requested right after, so
            // the scene change or the run start, with its counted attempt, happens once.
            if (IsFading()) break;
            if (v->cancelled)
                RequestScene(SceneId::MainMenu);
            else
                StartRunOf(RunSelectView::cursor);
            stateMachine_.Request(S::Left);
            break;
        default:
            break;
    }
}

JIFFY_COMPONENT(RunSelectScreenController)

}  // namespace jiffy
