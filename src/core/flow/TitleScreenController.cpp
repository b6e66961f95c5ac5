/*
 * Runs the title screen as one routine: it sets up the music and the title figure behind a
 * faded-out screen, fades in, and then steps the states until leaving_ is set. On each unpaused
 * frame EnterState does the one-time work of a new state and UpdateState watches input, fades and
 * the quit window to request the next. From Waiting the player either starts, which leads through
 * Starting and Leaving to the main menu, or opens the quit question, which leads to Quitting or
 * back to Waiting.
 */
#include "core/flow/TitleScreenController.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/ScreenFader.h"
#include "core/audio/SoundNames.h"
#include "core/flow/BootSceneStarter.h"
#include "core/flow/TitleFigure.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/Host.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageWindow.h"

namespace jiffy {
namespace {

// Null while there is no interface root, so callers test the result each time.
TickerView* Ticker() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    return ui ? ui->Ticker() : nullptr;
}

}  // namespace

void TitleScreenController::Fields(eng::FieldList<TitleScreenController>& f) {
    f("titleActorPrefab", &TitleScreenController::titleActorPrefab);
}

// Null when the window was never opened or is already destroyed, as well as when the object has no
// MessageWindow.
MessageWindow* TitleScreenController::QuitWindow() const {
    eng::GameObject* w = window_.Get();
    return w ? w->GetComponent<MessageWindow>() : nullptr;
}

eng::Routine TitleScreenController::TitleScreenRoutine() {
    states_.Request(TitleState::FadingIn);
    GameManager::PlayMusic(sound::kTitleMusic, 0);
    // Covers the screen at once, so that the figure is spawned and its heading written before the
    // fade in further down starts.
    FadeOut(0);
    co_await eng::NextFrame{};

    if (TickerView* t = Ticker()) {
        t->ResetBackButton();
        t->SetPartsActive(false);
    }
    auto* assets = GetWorld().Service<eng::AssetStore>();
    auto prefab = assets && !titleActorPrefab.empty() ? assets->Load<eng::Prefab>(titleActorPrefab) : nullptr;
    actor_ = GameObjectUtil::Spawn(prefab.get(), GetEffectRoot());
    if (eng::GameObject* actor = actor_.Get()) {
        GameManager::ApplyFontsInChildren(actor);
        if (TitleFigure* title = actor->GetComponent<TitleFigure>()) {
            title->SetHeadingText(GameManager::Localize(kTitleTextKey));
            title->Apply();
        } else {
            eng::Log::Error("TitleScreenController: the title prefab \"{}\" has no language variant selector",
                            titleActorPrefab);
        }
    }
    co_await eng::NextFrame{};

    FadeIn(0.5f);
    while (!leaving_) {
        // What the intro left of the renderer's warm-up is drawn while the title fades in; the frame
        // the fade settles in finishes it, so that every frame after the fade is a plain one.
        if (states_.Current() == TitleState::FadingIn)
            StepRenderWarmup(GetWorld(), IsFadeSettled() ? -1 : kWarmupFrameBudgetMs);
        if (GetWorld().GetTime().timeScale != 0) {
            // Entering comes first, so UpdateState already works on the new state in the same
            // frame; what it requests is entered on the next unpaused frame.
            EnterState();
            UpdateState();
            if (TickerView* t = Ticker()) t->Tick(GetWorld().GetTime().deltaTime);
        }
        co_await eng::NextFrame{};
    }
}

void TitleScreenController::EnterState() {
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case TitleState::Waiting:
                // The back button is live only in Waiting: both ways out disable it, and a
                // declined quit question comes back through here to enable it again.
                if (TickerView* t = Ticker()) t->EnableBackButton();
                break;
            case TitleState::Starting:
                if (TickerView* t = Ticker()) t->DisableBackButton();
                break;
            case TitleState::Leaving:
                // Ends the routine's loop after this frame, so no further state is entered once
                // the main menu is requested.
                leaving_ = true;
                RequestScene(SceneId::MainMenu);
                break;
            case TitleState::QuitQuestion:
                if (TickerView* t = Ticker()) t->DisableBackButton();
                if (MessageWindow* w = CreateMessageWindow()) {
                    // The handle lets UpdateState poll the window on later frames and destroy it
                    // after the answer.
                    window_ = &w->Object();
                    w->mode = 1;
                    w->ShowText(GameManager::Localize(kQuitQuestionKey));
                }
                break;
            case TitleState::Quitting:
                FadeOut(0.5f);
                break;
            default:
                break;
        }
    }
}

void TitleScreenController::UpdateState() {
    switch (states_.Current()) {
        case TitleState::FadingIn:
            if (IsFadeSettled()) states_.Request(TitleState::Waiting);
            break;
        case TitleState::Waiting: {
            const PlayerInputState* in = GameManager::GetInputFrame();
            TickerView* ticker = Ticker();
            // Quitting is tested before starting, so if cancel and confirm are pressed in the same
            // frame the question opens.
            if ((in && (in->IsPressed(GameManager::GetCancelButton()) || in->IsPressed(kRightMouseBit))) ||
                (ticker && ticker->IsBackClicked())) {
                states_.Request(TitleState::QuitQuestion);
                break;
            }
            const PlayerInputState* own = GetInputFrame();
            if (own && (own->IsPressed(GameManager::GetConfirmButton()) || own->IsPressed(kStartBit) ||
                        own->IsPressed(kLeftMouseBit) || own->IsPressed(kTouchBit))) {
                // The fade has to begin before Starting is polled, because that state leaves as
                // soon as no fade is running.
                FadeOut(0.5f);
                GameManager::PlaySfx(sound::kUiStart);
                if (eng::GameObject* actor = actor_.Get())
                    if (TitleFigure* title = actor->GetComponent<TitleFigure>()) title->PlayStart();
                GameManager::FadeOutMusic(0.5f);
                states_.Request(TitleState::Starting);
            }
            break;
        }
        case TitleState::Starting:
            if (!IsFading()) states_.Request(TitleState::Leaving);
            break;
        case TitleState::QuitQuestion: {
            MessageWindow* w = QuitWindow();
            // An open window holds the state. If there is none, the request below goes back to
            // Waiting whatever the cursor says.
            if (w && !w->done) break;
            // The answer is read before the window is destroyed; 0 quits and any other value
            // returns to the title.
            const int answer = MessageWindow::GetPopupCursor();
            states_.Request(w && answer == 0 ? TitleState::Quitting : TitleState::Waiting);
            GameObjectUtil::SafeDestroy(window_);
            break;
        }
        case TitleState::Quitting:
            // The quit is requested only after the fade out has ended. No transition leaves this
            // state, so the request is repeated on each unpaused frame until the program stops.
            if (!IsFading())
                if (auto* host = GetWorld().Service<eng::Host>()) host->RequestQuit();
            break;
        default:
            break;
    }
}

void TitleScreenController::ClearScene() {
    // The title figure was spawned under the effect root, so it goes with everything else there.
    GameObjectUtil::DestroyChildren(GetEffectRoot());
    GameObjectUtil::DestroyChildren(GetOverlayRoot());
    GameManager::ApplySkybox(0);
    GameManager::EnableFog();
}

JIFFY_COMPONENT(TitleScreenController)

}  // namespace jiffy
