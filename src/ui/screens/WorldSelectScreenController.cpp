/*
 * Runs the world-select screen as one coroutine: it prepares the view and the shared interface,
 * fades in, feeds input to the carousel each frame, then fades out and requests the next scene.
 * The view reports the outcome through its decided and cancelled flags, which the coroutine polls.
 * The coroutine refreshes the shared views itself until leaving_ is set, when Update() takes that
 * over for the fade out.
 */
#include "ui/screens/WorldSelectScreenController.h"

#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "ui/framework/CaptionCountView.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/ScreenAvailability.h"
#include "ui/screens/WorldLook.h"
#include "ui/screens/WorldSelectView.h"

namespace jiffy {
namespace {

constexpr float kFadeSeconds = 0.5f;

UiViewRoot* Ui() {
    return GameManager::GetUiRoot();
}

}  // namespace

WorldSelectView* WorldSelectScreenController::View() const {
    return MenuRoadViews::WorldSelect();
}

// Looks are loaded before the routine opens the view, since opening copies their colours onto the
// cards. The ready flags follow the order of the id list because the view looks them up by
// position, not by world id.
void WorldSelectScreenController::Start() {
    if (auto* assets = GetWorld().Service<eng::AssetStore>()) WorldLook::Load(*assets);
    if (WorldSelectView* view = View()) {
        std::vector<bool> ready;
        for (int world : GameManager::GetIdList())
            ready.push_back(ScreenAvailability::IsKindPlayable(GetWorld(), world));
        view->SetReady(std::move(ready));
    }
    StartRoutine(WorldSelectRoutine());
}

void WorldSelectScreenController::OnDestroy() {
    if (WorldSelectView* view = View()) view->StopPreview();
}

// While leaving, the routine is suspended on the fade and cannot refresh the views, so it is done
// here.
void WorldSelectScreenController::Update() {
    if (leaving_) TickViews();
}

void WorldSelectScreenController::TickViews() {
    UiViewRoot* ui = Ui();
    if (!ui) return;
    ui->MenuBackdrop()->RequestShow();
    ui->Progress()->ShowCaption();
    ui->Points()->RequestShow();
    if (WorldSelectView* view = View()) view->Show();
    ui->Ticker()->Tick(GetWorld().GetTime().deltaTime);
}

// The first tracker that reports a horizontal swipe wins. The sign is that of the carousel step:
// dragging right brings back the previous world, hence -1.
int WorldSelectScreenController::Swipe() {
    for (const PointerGestureTracker* t :
         {GameManager::GetPointerTracker(), GameManager::GetSecondPointerTracker()}) {
        if (!t) continue;
        if (t->ReleaseGesture() == PointerGesture::SwipeRight) return -1;
        if (t->ReleaseGesture() == PointerGesture::SwipeLeft) return 1;
    }
    return 0;
}

// A state requested inside a case is picked up by the loop's next TryAdvance, so Opening can pass
// to Browsing without waiting a frame.
void WorldSelectScreenController::EnterStates() {
    while (machine_.TryAdvance()) {
        switch (machine_.Current()) {
            case WorldSelectState::Opening:
                machine_.Request(WorldSelectState::Browsing);
                break;
            case WorldSelectState::Browsing:
                if (WorldSelectView* view = View()) view->EnableInput();
                if (UiViewRoot* ui = Ui()) ui->Ticker()->EnableBackButton();
                break;
        }
    }
}

eng::Routine WorldSelectScreenController::WorldSelectRoutine() {
    machine_.Request(WorldSelectState::Opening);
    GameManager::PlayMusic(sound::kMenuMusic, 0);
    WorldSelectView* view = View();
    if (view) view->Open();
    if (UiViewRoot* ui = Ui()) {
        if (GameManager* gm = GameManager::Get()) {
            ui->Progress()->SetCount(gm->GetBonusTotal());
            ui->Points()->SetValue(gm->GetPointsTotal());
        }
        ui->Ticker()->ResetBackButton();
        ui->Ticker()->SetPartsActive(true);
        ui->Ticker()->SetMessage(kHintKey, true);
    }
    TickViews();
    co_await eng::NextFrame{};
    // Together with the refresh above, the views are refreshed four times, a frame apart, before
    // the fade in begins.
    for (int i = 0; i < 3; ++i) {
        TickViews();
        co_await eng::NextFrame{};
    }
    FadeIn(kFadeSeconds);

    for (;;) {
        if (leaving_) co_return;
        // While time is stopped, neither input nor the view refresh runs.
        if (GetWorld().GetTime().timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        // Input waits until the fade in has settled, and the Browsing state, which enables the
        // buttons, is not entered before then either.
        if (IsFadeSettled()) {
            // Tested ahead of Update(), so a choice made in one frame ends the loop in the next,
            // after one more refresh.
            if (view && (view->decided || view->cancelled)) break;
            EnterStates();
            if (machine_.Current() == WorldSelectState::Browsing && view) {
                const PlayerInputState* in = GetInputFrame();
                UiViewRoot* ui = Ui();
                if (in)
                    view->Update(*in, ui && ui->Ticker()->IsBackClicked(), Swipe(),
                                 GetWorld().GetTime().deltaTime);
            }
        }
        TickViews();
        co_await eng::NextFrame{};
    }

    leaving_ = true;
    TickViews();
    if (view) view->DisableInput();
    FadeOut(kFadeSeconds);
    // Waits out the nominal fade time first, then for any part of the fade still running.
    co_await eng::Seconds{kFadeSeconds};
    while (IsFading()) co_await eng::NextFrame{};
    // Cancelling sets decided as well, so cancelled is the flag that tells the two exits apart.
    if (!view || view->cancelled) {
        RequestScene(SceneId::MainMenu);
    } else {
        if (GameManager* gm = GameManager::Get()) {
            gm->CurrentKind = view->CurrentWorld();
            gm->RunMode = 0;
        }
        RequestScene(SceneId::StageSelect);
    }
}

JIFFY_COMPONENT(WorldSelectScreenController)

}  // namespace jiffy
