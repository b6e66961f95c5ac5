/*
 * Runs the card screen as one routine: it opens the views, steps a small state machine every frame
 * until the card reports a cancel, then commits the save and fades to the main menu. The views
 * live in one set found through the UI root, so each accessor can return null and its callers
 * check. Input is handled in Edit; a change that brings up unlock messages moves the machine to
 * WaitMessages and back once they are gone. Independently of the state, the views are asked to
 * show on each tick.
 */
#include "ui/screens/card/PlayerProfileScreenController.h"

#include <memory>

#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/card/IconPickerView.h"
#include "ui/screens/card/ProfileCardView.h"
#include "ui/screens/card/TitleWordPickerView.h"

namespace jiffy {
namespace {

struct CardViews : UiViewSet {
    explicit CardViews(const SceneContentLoader& content)
        : card(content), icons(content, &card), first(content, 0, &card), second(content, 1, &card) {
        ScreenParts::BindHint(content);
    }
    void ApplyVisibility() override {
        card.ApplyVisibility();
        icons.ApplyVisibility();
        second.ApplyVisibility();
        first.ApplyVisibility();  // the shared panel last, after both lists
    }
    // Declared before the pickers because members are built in this order and the pickers are
    // handed its address.
    ProfileCardView card;
    IconPickerView icons;
    TitleWordPickerView first, second;
};

const UiViewSetRegistration kViews([](const SceneContentLoader& content) -> std::unique_ptr<UiViewSet> {
    return std::make_unique<CardViews>(content);
});

CardViews* Views() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    return ui ? ui->ViewSet<CardViews>() : nullptr;
}

// A function-local static rather than a member of the controller, so the focus outlives the screen
// and can be read without an instance.
int& FocusedList() {
    static int category = 0;
    return category;
}

constexpr float kFadeSeconds = 0.5f;

}  // namespace

int PlayerProfileScreenController::ActiveWordCategory() {
    return FocusedList();
}

// Any value but 1 selects the first words, so the stored category is 0 or 1 whatever is passed: 2
// and -1 both give 0.
void PlayerProfileScreenController::SetActiveWordCategory(int category) {
    FocusedList() = category == 1 ? 1 : 0;
}

ProfileCardView* PlayerProfileScreenController::Card() {
    CardViews* v = Views();
    return v ? &v->card : nullptr;
}

IconPickerView* PlayerProfileScreenController::Icons() {
    CardViews* v = Views();
    return v ? &v->icons : nullptr;
}

TitleWordPickerView* PlayerProfileScreenController::Words(int category) {
    CardViews* v = Views();
    return v ? (category == 1 ? &v->second : &v->first) : nullptr;
}

eng::Routine PlayerProfileScreenController::PlayerProfileRoutine() {
    states_.Request(PlayerCardState::Enter);
    GameManager::StopAllMusic();
    GameManager::PlayMusic(sound::kWorkshopMusic, 0);
    if (CardViews* v = Views()) {
        v->card.Open();
        v->icons.Open();
        v->first.Open(ActiveWordCategory());
        v->second.Open(ActiveWordCategory());
    }
    if (TickerView* t = ScreenParts::Ticker()) t->ResetBackButton();
    FadeIn(kFadeSeconds);
    for (;;) {
        if (leaving_) co_return;
        // While time is stopped the whole frame is skipped: no input, no state change and no
        // request to show the views.
        if (GetWorld().GetTime().timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        // States and input wait until the fade has settled, but the views are ticked below
        // regardless so that they are visible during the fade-in.
        if (IsFadeSettled()) {
            ProfileCardView* card = Card();
            // UpdateState is what lets the card set this flag, so the loop ends on a later pass,
            // after the frame of the cancel has ticked its views.
            if (card && card->cancelled) break;
            EnterState();
            UpdateState();
        }
        TickViews();
        co_await eng::NextFrame{};
    }
    // Everything edited here (the card, the seen marks, the count of changes, any rewards) is
    // committed once, on the way out.
    GameManager::CommitSave();
    // From here Update ticks the views in place of the loop, which has ended, so they keep asking
    // to be shown during the fade-out.
    leaving_ = true;
    TickViews();
    FadeOut(kFadeSeconds);
    GameManager::FadeOutMusic(kFadeSeconds);
    // The timed wait covers the length of both fades; the loop after it holds the scene change
    // until the screen fade itself reports that it is over.
    co_await eng::Seconds{kFadeSeconds};
    while (IsFading()) co_await eng::NextFrame{};
    RequestScene(SceneId::MainMenu);
}

void PlayerProfileScreenController::SetInputEnabled(bool enabled) {
    CardViews* v = Views();
    if (!v) return;
    if (enabled) {
        v->card.EnableInput();
        v->icons.EnableInput();
        v->first.EnableInput();
        v->second.EnableInput();
    } else {
        v->card.DisableInput();
        v->icons.DisableInput();
        v->first.DisableInput();
        v->second.DisableInput();
    }
    // The back button follows the same switch as the views, so the player can't back out with it
    // while messages are up.
    if (TickerView* t = ScreenParts::Ticker()) {
        if (enabled)
            t->EnableBackButton();
        else
            t->DisableBackButton();
    }
}

void PlayerProfileScreenController::EnterState() {
    // A loop, because entering a state may request the next one. With no messages waiting, Enter,
    // WaitMessages and Edit are all passed in a single call, and input is on in that same frame.
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case PlayerCardState::Enter:
                states_.Request(PlayerCardState::WaitMessages);
                break;
            case PlayerCardState::WaitMessages:
                if (!messages_) states_.Request(PlayerCardState::Edit);
                break;
            case PlayerCardState::Edit:
                GameManager::PlayMusic(sound::kWorkshopMusic, 0);
                // Edit is entered again after each wait for messages, and this turns back on the
                // input that UpdateState switched off.
                SetInputEnabled(true);
                break;
            case PlayerCardState::Leave:
                SetInputEnabled(false);
                break;
        }
    }
}

void PlayerProfileScreenController::UpdateState() {
    CardViews* v = Views();
    const PlayerInputState* in = GetInputFrame();
    if (!v || !in) return;
    switch (states_.Current()) {
        case PlayerCardState::WaitMessages:
            // The handle is the only link to the message panel: the wait ends when it no longer
            // leads to an object.
            if (!messages_) states_.Request(PlayerCardState::Edit);
            break;
        case PlayerCardState::Edit: {
            TickerView* t = ScreenParts::Ticker();
            // The card goes first, since it may cancel or switch tabs. The picker chosen below is
            // the one for the tab after the switch, and it sees the same frame's input.
            v->card.Update(*in, t && t->IsBackClicked());
            if (v->card.cancelled) {
                states_.Request(PlayerCardState::Leave);
                break;
            }
            bool changed = false;
            if (v->card.tab == 1) {
                // Read once, so both lists work with the same focus this frame even if one of them
                // changes the shared value.
                const int focus = ActiveWordCategory();
                changed = v->first.Update(*in, focus);
                // The call stands to the left of the || so that the second list is updated even
                // when the first has already reported a change.
                changed = v->second.Update(*in, focus) || changed;
            } else {
                changed = v->icons.Update(*in);
            }
            if (changed) {
                // No panel means that there is nothing to show, and editing goes on without a
                // break.
                if (eng::GameObject* panel = ScreenParts::RunUnlockCheck(false)) {
                    messages_ = panel;
                    // Switched off here because entering WaitMessages does not do it.
                    SetInputEnabled(false);
                    states_.Request(PlayerCardState::WaitMessages);
                }
            }
            break;
        }
        default:
            break;
    }
}

void PlayerProfileScreenController::TickViews() {
    ScreenParts::TickMenuFrame(GetWorld().GetTime().deltaTime);
    CardViews* v = Views();
    if (!v) return;
    v->card.RequestShow();
    // Only the current tab's picker asks to be shown. For the icon tab this call also clears the
    // new marks, so it must not run while the words are up.
    if (v->card.tab == 1) {
        v->first.Show(ActiveWordCategory());
        v->second.Show(ActiveWordCategory());
    } else {
        v->icons.Show();
    }
}

JIFFY_COMPONENT(PlayerProfileScreenController)

}  // namespace jiffy
