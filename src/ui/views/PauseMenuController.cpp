/*
 * Runs the pause menu as a state machine that a coroutine steps once a frame. Run gathers the
 * pause controller, the list for the current mode and the input; Step moves phase_ from Idle
 * through Open to Leaving and Left and returns an Action. Step handles the list, the sounds and
 * the pause itself, while Run carries out the fades and the stage change. The list has to be
 * requested again on each frame it is to be seen, so a path without RequestShow leaves it hidden.
 */
#include "ui/views/PauseMenuController.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/PauseController.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/views/MenuListViewB.h"
#include "ui/views/MenuListViewC.h"

namespace jiffy {
namespace {

// Lives as long as the program, so GetInputFrame can return its address when there is no game
// manager.
const PlayerInputState kIdle{0};

// Either of two bits counts, pressed or repeating, so a held direction keeps moving the cursor.
bool Seen(const PlayerInputState& in, int a, int b) {
    return in.IsPressed(a) || in.IsRepeated(a) || in.IsPressed(b) || in.IsRepeated(b);
}

}  // namespace

void PauseMenuController::Start() {
    StartRoutine(Run());
}

const PlayerInputState* PauseMenuController::GetInputFrame() const {
    PauseController* pause = GetPauseController();
    // Being paused and having a time scale of 0 are separate states. The menu works in a pause
    // whose time scale is not 0; at 0 it gets the idle input.
    if (pause && pause->Paused() && GetWorld().GetTime().timeScale != 0) {
        if (const PlayerInputState* live = AppRoot::GetPlayerInput()) return live;
    }
    return GameManager::Exists() ? &GameManager::Instance()->IdleInput() : &kIdle;
}

MenuListView* PauseMenuController::CurrentList() {
    UiViewRoot* ui = GetUiRoot();
    // Until the interface is bound there is no list, and Run skips Step for that frame with the
    // phase unchanged.
    if (!ui || !ui->Bound()) return nullptr;
    if (MenuListView::RunMode()) return ui->RunList();
    return ui->PauseList();
}

void PauseMenuController::Navigate(MenuListView& list, const PlayerInputState& in) {
    const bool up = Seen(in, 0, 8), down = Seen(in, 1, 9);
    if (!up && !down) return;
    CursorMenu::Play(UiSound::Cursor);
    cursor = (cursor + (up ? 1 : 0) + (down ? 1 : 0)) % MenuListView::kChoiceCount;
    list.HighlightAll(cursor);
}

PauseMenuController::Action PauseMenuController::Step(PauseController& pause, MenuListView& list,
                                                      const PlayerInputState& in, bool timeStopped,
                                                      bool fading) {
    // Left and Leaving are handled before the checks on time and pause, so a choice once made is
    // carried through even if the menu stops being allowed meanwhile.
    if (phase_ == Phase::Left) {
        // The stage is being replaced and is left once only. The menu outlives the stage (one menu
        // serves every stage), so once the pause is released, behind the faded-out screen, it is
        // ready for the next stage.
        if (!pause.Paused()) {
            phase_ = Phase::Idle;
            return Action::None;
        }
        list.RequestShow();
        return Action::None;
    }
    if (phase_ == Phase::Leaving) {
        list.RequestShow();
        // Run starts the fade in the frame the choice is made, so this waits from the next frame
        // on until the fader is idle.
        if (fading) return Action::None;
        pause.RequestPause(false);
        pause.SetPauseAllowed(false);
        Navigate(list, in);
        phase_ = Phase::Left;
        return Action::Leave;
    }
    // Closes without a sound. The change flag is not cleared here, so one raised while the menu is
    // not allowed can still open it later.
    if (timeStopped || !pause.Paused() || !pause.MenuAllowed) {
        phase_ = Phase::Idle;
        return Action::None;
    }
    // Clearing the flag makes this setup run once per change. Returning right after it keeps the
    // key press that paused the game from also being taken as a choice.
    if (pause.Changed()) {
        pause.ClearChanged();
        cursor = 0;
        list.RefreshLabels();
        list.HighlightAll(0);
        list.Group().SetShownAll(true);
        list.Group().SetEnabledAll(true);
        list.BackGroup().ResetAll();
        list.BackGroup().SetEnabledAll(true);
        list.RequestShow();
        phase_ = Phase::Open;
        return Action::None;
    }
    if (phase_ != Phase::Open) return Action::None;
    // A negative id means no click. A click overrides the cursor: with the cursor on 0, a click on
    // button 1 chooses 1.
    const int clicked = list.Group().ClickedId();
    if (in.IsPressed(GameManager::GetConfirmButton()) || clicked >= 0) {
        if (clicked >= 0) cursor = clicked;
        // Both groups are disabled so that no second click lands during the fade. Confirm is
        // tested before cancel, so it wins when both come in one frame.
        list.Group().SetEnabledAll(false);
        list.Group().ClearClicked();
        list.BackGroup().SetEnabledAll(false);
        list.HighlightAll(cursor);
        list.PlayDecided(cursor);
        CursorMenu::Play(UiSound::Confirm);
        list.RequestShow();
        phase_ = Phase::Leaving;
        return Action::StartLeaving;
    }
    // Cancel as the cursor menus take it: the cancel button, the right mouse button, or a click on
    // the resume hint, so that the menu can be left by mouse alone.
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        list.BackGroup().AnyClicked()) {
        list.BackGroup().SetEnabledAll(false);
        list.BackGroup().ClearClicked();
        CursorMenu::Play(UiSound::Cancel);
        pause.RequestPause(false);
        phase_ = Phase::Idle;
        return Action::Resume;
    }
    Navigate(list, in);
    list.RequestShow();
    return Action::None;
}

eng::Routine PauseMenuController::Run() {
    for (;;) {
        PauseController* pause = GetPauseController();
        MenuListView* list = CurrentList();
        const PlayerInputState* in = GetInputFrame();
        if (pause && list) {
            // Resume needs nothing more here, as Step has already released the pause.
            const Action a =
                Step(*pause, *list, in ? *in : kIdle, GetWorld().GetTime().timeScale == 0, IsFading());
            if (a == Action::StartLeaving) {
                FadeOut(kFadeSeconds);
                GameManager::FadeOutMusic(kFadeSeconds);
            } else if (a == Action::Leave) {
                LeaveStage(cursor);
            }
        }
        co_await eng::NextFrame{};
    }
}

JIFFY_COMPONENT(PauseMenuController)

}  // namespace jiffy
