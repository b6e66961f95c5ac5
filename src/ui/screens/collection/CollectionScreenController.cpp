/*
 * Runs the collection screen as one routine: it opens the view, fades in, passes input on each
 * frame and, once the view reports a cancel, fades out and requests the main menu. The view
 * belongs to the interface root and is looked up at each use, so every caller copes with null. A
 * small state machine holds input back until the fade-in has settled.
 */
#include "ui/screens/collection/CollectionScreenController.h"

#include <memory>

#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/collection/CollectionView.h"

namespace jiffy {
namespace {

struct CollectionViews : UiViewSet {
    explicit CollectionViews(const SceneContentLoader& content) : view(content) {
        ScreenParts::BindHint(content);
    }
    void ApplyVisibility() override { view.ApplyVisibility(); }
    CollectionView view;
};

const UiViewSetRegistration kViews([](const SceneContentLoader& content) -> std::unique_ptr<UiViewSet> {
    return std::make_unique<CollectionViews>(content);
});

constexpr float kFadeSeconds = 0.5f;

}  // namespace

CollectionView* CollectionScreenController::View() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    CollectionViews* set = ui ? ui->ViewSet<CollectionViews>() : nullptr;
    return set ? &set->view : nullptr;
}

eng::Routine CollectionScreenController::CollectionScreenRoutine() {
    states_.Request(CollectionScreenState::Enter);
    GameManager::PlayMusic(sound::kMenuMusic, 0);
    if (CollectionView* v = View()) v->Open();
    if (TickerView* t = ScreenParts::Ticker()) t->ResetBackButton();
    ScreenParts::SetHint(kHintKey);
    FadeIn(kFadeSeconds);
    for (;;) {
        if (leaving_) co_return;
        if (GetWorld().GetTime().timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        if (IsFadeSettled()) {
            CollectionView* v = View();
            // The flag is set by UpdateState further down, so a cancel ends the loop on a later
            // pass, after its own frame has still been ticked.
            if (v && v->cancelled) break;
            EnterState();
            UpdateState();
        }
        TickViews();
        co_await eng::NextFrame{};
    }
    // From here the routine only waits, so this flag lets Update tick the views during the
    // fade-out. The direct call below covers the current frame.
    leaving_ = true;
    TickViews();
    FadeOut(kFadeSeconds);
    co_await eng::Seconds{kFadeSeconds};
    while (IsFading()) co_await eng::NextFrame{};
    RequestScene(SceneId::MainMenu);
}

void CollectionScreenController::EnterState() {
    // The loop lets a state request its successor and have it entered in the same call: Enter
    // requests Browse, and the next pass enables input.
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case CollectionScreenState::Enter:
                states_.Request(CollectionScreenState::Browse);
                break;
            case CollectionScreenState::Browse:
                if (CollectionView* v = View()) v->EnableInput();
                if (TickerView* t = ScreenParts::Ticker()) t->EnableBackButton();
                break;
        }
    }
}

void CollectionScreenController::UpdateState() {
    if (states_.Current() != CollectionScreenState::Browse) return;
    CollectionView* v = View();
    const PlayerInputState* in = GetInputFrame();
    TickerView* t = ScreenParts::Ticker();
    if (v && in) v->Update(*in, t && t->IsBackClicked());
}

void CollectionScreenController::TickViews() {
    ScreenParts::TickMenuFrame(GetWorld().GetTime().deltaTime);
    if (CollectionView* v = View()) v->RequestShow();
}

JIFFY_COMPONENT(CollectionScreenController)

}  // namespace jiffy
