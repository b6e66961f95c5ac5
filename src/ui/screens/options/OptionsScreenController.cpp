/*
 * Runs the options screen as a state machine: fade in, category list, one of three pages, then
 * fade out to the main menu. A frame has three steps in a fixed order: run the entry code of newly
 * requested states, poll the view of the current state, then ask for the panels that state needs.
 * A request made while polling is therefore picked up by EnterState on the next frame. The views
 * come from OptionsViewRoot, and without it the three steps do nothing. They answer through their
 * cancelled flags and the category cursor.
 */
#include "ui/screens/options/OptionsScreenController.h"

#include "core/app/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "core/input/PointerInputPair.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/options/AudioSettingsView.h"
#include "ui/screens/options/HelpPagesView.h"
#include "ui/screens/options/OptionsCategoryView.h"
#include "ui/screens/options/OptionsViewRoot.h"
#include "ui/screens/options/SettingsPanel.h"

namespace jiffy {
namespace {

using S = OptionsScreenState;

// Null while no root exists, so callers test the result before they touch a view.
OptionsViewRoot* Views() {
    return OptionsViewRoot::Exists() ? OptionsViewRoot::Instance() : nullptr;
}

// Stops the music, and does nothing without an AudioManager. Opening calls it just before it asks
// for its own track.
void AudioMusic() {
    if (AudioManager::Exists()) AudioManager::Instance()->StopMusic();
}

}  // namespace

void OptionsScreenController::Update() {
    // A time scale of zero freezes the whole screen: no state is entered, no input is read and no
    // panel is requested.
    if (GetWorld().GetTime().timeScale == 0) return;
    EnterState();
    UpdateState();
    TickViews();
}

void OptionsScreenController::EnterState() {
    OptionsViewRoot* v = Views();
    if (!v) return;
    TickerView* ticker = ScreenParts::Ticker();
    // Entry code may itself request a state, as BarShown does with Categories, so the loop goes on
    // until no request is waiting and such a chain runs within one frame.
    while (stateMachine_.TryAdvance()) {
        switch (stateMachine_.Current()) {
            case S::Opening:
                AudioMusic();
                GameManager::PlayMusic(kMusic, 0);
                v->Categories().Open();
                v->Audio().ResetButtons();
                v->Display().ResetRows();
                v->Help().ResetButtons();
                if (ticker) {
                    ticker->ResetBackButton();
                    ticker->SetPartsActive(true);
                }
                FadeIn(0.5f);
                break;
            case S::BarShown:
                if (ticker) ticker->SetPartsActive(true);
                stateMachine_.Request(S::Categories);
                break;
            // Also the way back from a page, so it undoes what pages change: Help plays other
            // music and hides the ticker parts, and the pages disable and hide the category list.
            // Enabling one view's input goes with disabling the other three, so that a press can't
            // reach two views.
            case S::Categories:
                GameManager::PlayMusic(kMusic, 0);
                v->Categories().ResetChoice();
                v->Categories().EnableInput();
                v->Categories().SetShown(true);
                v->Audio().DisableInput();
                v->Display().DisableInput();
                v->Help().DisableInput();
                if (ticker) {
                    ticker->SetPartsActive(true);
                    ticker->EnableBackButton();
                }
                break;
            // Nothing to do on entry; UpdateState reads the cursor and picks the page.
            case S::Dispatch:
                break;
            case S::Audio:
                GameManager::PlayMusic(kMusic, 0);
                v->Categories().DisableInput();
                v->Categories().SetShown(false);
                v->Audio().Open();
                v->Audio().EnableInput();
                v->Display().DisableInput();
                v->Help().DisableInput();
                break;
            case S::Display:
                GameManager::PlayMusic(kMusic, 0);
                v->Categories().DisableInput();
                v->Categories().SetShown(false);
                v->Audio().DisableInput();
                v->Display().Open();
                v->Display().EnableInput();
                v->Help().DisableInput();
                viewparts::SetTickerHint(GameManager::Localize(OptionsCategoryView::kHintKey));
                break;
            case S::Help:
                GameManager::PlayMusic(kHelpMusic, 0);
                v->Categories().DisableInput();
                v->Categories().SetShown(false);
                v->Audio().DisableInput();
                v->Display().DisableInput();
                v->Help().Open();
                v->Help().EnableInput();
                // Help runs without the ticker parts. The entry code of Categories turns them on
                // again.
                if (ticker) ticker->SetPartsActive(false);
                break;
            // Done is requested only from here, so the save is committed before the main menu is.
            // Input goes off before the fade starts, which keeps the player from changing anything
            // during it.
            case S::Leaving:
                v->Categories().DisableInput();
                v->Audio().DisableInput();
                v->Display().DisableInput();
                v->Help().DisableInput();
                if (ticker) ticker->DisableBackButton();
                GameManager::CommitSave();
                FadeOut(0.5f);
                GameManager::FadeOutMusic(0.5f);
                break;
            case S::Done:
                v->Categories().DisableInput();
                v->Audio().DisableInput();
                v->Display().DisableInput();
                v->Help().DisableInput();
                if (ticker) ticker->DisableBackButton();
                break;
        }
    }
}

void OptionsScreenController::UpdateState() {
    OptionsViewRoot* v = Views();
    // Until the machine has started there is no current state worth polling.
    if (!v || !stateMachine_.Started()) return;
    const PlayerInputState& in = ScreenParts::Input();
    switch (stateMachine_.Current()) {
        case S::Opening:
            if (IsFadeSettled()) stateMachine_.Request(S::BarShown);
            break;
        case S::Categories:
            // A true result means the player has chosen or backed out, and cancelled tells which.
            // Backing out skips Dispatch.
            if (v->Categories().Update(in, ScreenParts::BackClicked(), GetWorld().GetTime().deltaTime))
                stateMachine_.Request(v->Categories().cancelled ? S::Leaving : S::Dispatch);
            break;
        case S::Dispatch:
            if (v->Categories().cancelled) {
                stateMachine_.Request(S::Leaving);
                break;
            }
            // The cursor is the row of the category list: with cursor 1 Display is requested, and
            // its entry code on the next frame hides the list and opens the page.
            switch (v->Categories().cursor) {
                case 0:
                    stateMachine_.Request(S::Audio);
                    break;
                case 1:
                    stateMachine_.Request(S::Display);
                    break;
                case 2:
                    stateMachine_.Request(S::Help);
                    break;
                default:
                    break;
            }
            break;
        // The pages return no result here. They are polled each frame and lead back to the
        // category list once their cancelled flag is set.
        case S::Audio:
            v->Audio().Update(in, ScreenParts::BackClicked());
            if (v->Audio().cancelled) stateMachine_.Request(S::Categories);
            break;
        case S::Display:
            v->Display().Update(in, ScreenParts::BackClicked());
            if (v->Display().cancelled) stateMachine_.Request(S::Categories);
            break;
        case S::Help:
            v->Help().Update(in, ScreenParts::BackClicked(), ScreenParts::Release());
            if (v->Help().cancelled) stateMachine_.Request(S::Categories);
            break;
        case S::Leaving:
            // The scene change waits until the fade-out has ended. Moving to Done in the same step
            // means it is requested once and not on each later frame.
            if (!IsFading()) {
                RequestScene(SceneId::MainMenu);
                stateMachine_.Request(S::Done);
            }
            break;
        case S::BarShown:
        case S::Done:
            break;
    }
}

void OptionsScreenController::TickViews() {
    OptionsViewRoot* v = Views();
    if (!v) return;
    if (UiViewRoot* ui = GameManager::GetUiRoot())
        if (PlainPanelView* p = ui->MenuBackdrop()) p->RequestShow();
    // Requested in every state, pages included; the entry code of a page is what switches the list
    // off, through SetShown(false).
    v->Categories().RequestShow();
    if (TickerView* t = ScreenParts::Ticker()) t->Tick(GetWorld().GetTime().deltaTime);
    // A page panel is requested only while its own state is current, so at most one of the three
    // is asked for in a frame.
    switch (stateMachine_.Current()) {
        case S::Audio:
            v->Audio().RequestShow();
            break;
        case S::Display:
            v->Display().RequestShow();
            break;
        case S::Help:
            v->Help().Show();
            break;
        default:
            break;
    }
}

JIFFY_COMPONENT(OptionsScreenController)

}  // namespace jiffy
