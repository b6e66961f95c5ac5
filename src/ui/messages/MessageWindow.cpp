/*
 * Runs one popup as a coroutine: open, poll for an answer each frame, play the close, wait, report
 * done. The popup view is shared and looked up anew by each helper, which does nothing when there
 * is no interface root. The text comes separately through ShowText, so mode must be set before
 * that call.
 */
#include "ui/messages/MessageWindow.h"

#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/PopupMessageView.h"

namespace jiffy {

PopupMessageView* MessageWindow::GetPopupView() {
    UiViewRoot* root = GameManager::GetUiRoot();
    return root ? root->PopupMessage() : nullptr;
}

// Gives 0 when there is no popup view, the same number as the first answer.
int MessageWindow::GetPopupCursor() {
    PopupMessageView* view = GetPopupView();
    return view ? view->Choice() : 0;
}

void MessageWindow::ShowText(const std::string& text) {
    if (PopupMessageView* view = GetPopupView()) view->SetBody(mode, text);
}

void MessageWindow::KeepVisible() {
    if (PopupMessageView* view = GetPopupView()) view->Handle().RequestShow();
}

void MessageWindow::Start() {
    GameManager::PlaySfx(sound::kUiPopupOpen);
    StartRoutine(Run());
}

eng::Routine MessageWindow::Run() {
    PopupMessageView* view = GetPopupView();
    if (!view) {
        done = true;  // no interface to show it in: nothing can answer
        co_return;
    }
    view->Open(mode, value);
    view->PlayPanelState(0);
    for (;;) {
        if (done) co_return;
        // While game time stands still the window neither takes an answer nor asks to be shown; it
        // just waits for the next frame.
        if (GetWorld().GetTime().timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        if (view->TryConfirm()) break;
        KeepVisible();
        co_await eng::NextFrame{};
    }
    GameManager::PlaySfx(sound::kUiPopupClose);
    // From here on Update repeats the show request each frame, because the routine sleeps through
    // the closing animation and a request has to be renewed every frame.
    confirmed = true;
    KeepVisible();
    view->PlayPanelState(1);
    co_await eng::Seconds{kCloseSeconds};
    // The owner may destroy the window as soon as it sees this, so it is set after the close has
    // played.
    done = true;
    KeepVisible();
    co_await eng::NextFrame{};
}

JIFFY_COMPONENT(MessageWindow)

}  // namespace jiffy
