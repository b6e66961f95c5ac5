/*
 * Plays three parts in a row, each as a fade in, a middle state and a fade out, then requests the
 * boot screen. On each unpaused frame EnterState does the one-time work of newly requested states;
 * UpdateState then waits for a fade, the timer, the movie or a skip and requests the next state,
 * which is entered on the next unpaused frame. Update and SkipTarget compare states by number, so
 * the order of the enumerators matters: 0 to 2 are the first splash, 3 to 5 the movie, 6 to 8 the
 * second splash.
 */
#include "core/flow/IntroSequenceController.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/ScreenFader.h"
#include "core/flow/BootSceneStarter.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"
#include "ui/framework/PromptIndicatorView.h"
#include "ui/framework/UiViewRoot.h"

namespace jiffy {
namespace {

constexpr int kStartBit = 22, kLeftMouseBit = 24, kTouchBit = 31;
constexpr int kGameLogo = 0, kStudioLogo = 1;

}  // namespace

void IntroSequenceController::Fields(eng::FieldList<IntroSequenceController>& f) {
    f("videoPrefab", &IntroSequenceController::videoPrefab);
}

void IntroSequenceController::Start() {
    states_.Request(IntroState::FirstSplashIn);
}

void IntroSequenceController::Fade(bool in) {
    SetFadeColor({0, 0, 0, 1});
    ClearFade();
    if (in)
        FadeIn(kFadeSeconds);
    else
        FadeOut(kFadeSeconds);
}

void IntroSequenceController::Update() {
    StepRenderWarmup(GetWorld(), kWarmupFrameBudgetMs);
    // The states and the splash timer stand still during a pause; the warm-up has already had its
    // step.
    if (GetWorld().GetTime().timeScale == 0) return;
    EnterState();
    UpdateState(GetWorld().GetTime().deltaTime);
    UiViewRoot* ui = GameManager::GetUiRoot();
    PromptIndicatorView* splash = ui ? ui->PromptIndicator() : nullptr;
    if (!splash) return;
    // States 0 to 2 show the studio logo and 6 to 8 the game logo. During the movie's states, 3 to
    // 5, no mode is set here.
    int s = static_cast<int>(states_.Current());
    if (s <= 2) splash->SetMode(kStudioLogo, 1);
    if (s >= 6 && s <= 8) splash->SetMode(kGameLogo, 1);
}

void IntroSequenceController::EnterState() {
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case IntroState::FirstSplashIn:
                Fade(true);
                break;
            case IntroState::SecondSplashIn:
                // The movie object is kept through VideoOut, so it is still there while the screen
                // fades. Both the normal way and a skip out of the movie pass through this state,
                // so this one call covers them.
                GameObjectUtil::SafeDestroy(video_);
                Fade(true);
                break;
            case IntroState::FirstSplash:
            case IntroState::Video:
            case IntroState::SecondSplash:
                // Only the two splashes count this down; Video sets it as well but ends by its
                // frame number.
                splashTimer_ = kSplashSeconds;
                break;
            case IntroState::FirstSplashOut:
            case IntroState::VideoOut:
            case IntroState::SecondSplashOut:
                Fade(false);
                break;
            case IntroState::VideoIn: {
                auto* assets = GetWorld().Service<eng::AssetStore>();
                auto prefab =
                    assets && !videoPrefab.empty() ? assets->Load<eng::Prefab>(videoPrefab) : nullptr;
                video_ = GameObjectUtil::Spawn(prefab.get(), GetEffectRoot());
                // If no movie object results, player_ stays empty and Video moves on at its first
                // check.
                if (eng::GameObject* v = video_.Get())
                    player_ = v->GetComponentInChildren<eng::VideoPlayer>(true);
                Fade(true);
                break;
            }
            case IntroState::Finished:
                RequestScene(SceneId::Boot);
                break;
            default:
                break;
        }
    }
}

// Each limit is the last state of a part: a skip in FirstSplash (1) gives VideoIn (3), one in
// VideoOut (5) gives SecondSplashIn (6), and one in SecondSplashIn (6) gives Finished (9).
IntroState IntroSequenceController::SkipTarget(IntroState state) {
    int s = static_cast<int>(state);
    if (s <= 2) return IntroState::VideoIn;
    if (s <= 5) return IntroState::SecondSplashIn;
    if (s <= 8) return IntroState::Finished;
    return state;
}

void IntroSequenceController::UpdateState(float dt) {
    const IntroState s = states_.Current();
    if (s == IntroState::Finished || s == IntroState::Unused) return;
    // A skip is tested before normal progress, and the return keeps the same frame from requesting
    // a second state when a fade has just settled.
    if (IsSkipPressed()) {
        states_.Request(SkipTarget(s));
        return;
    }
    const bool settled = IsFadeSettled();
    auto next = [&](IntroState n) { states_.Request(n); };
    switch (s) {
        case IntroState::FirstSplashIn:
            if (settled) next(IntroState::FirstSplash);
            break;
        case IntroState::FirstSplash:
        case IntroState::SecondSplash:
            splashTimer_ -= dt;
            // Zero itself does not end the splash: with steps of 0.5 s the 3 s reach 0 at the
            // sixth step, and the seventh moves on.
            if (splashTimer_ < 0)
                next(s == IntroState::FirstSplash ? IntroState::FirstSplashOut : IntroState::SecondSplashOut);
            break;
        case IntroState::FirstSplashOut:
            if (settled) next(IntroState::VideoIn);
            break;
        case IntroState::VideoIn:
            if (settled) next(IntroState::Video);
            break;
        case IntroState::Video: {
            // A movie that cannot be opened has no frames to wait for.
            eng::VideoPlayer* p = player_.Get();
            // Frames count from 0, so a movie of 100 frames ends at frame 99.
            if (!p || !p->IsPrepared() || p->Frame() >= p->FrameCount() - 1) next(IntroState::VideoOut);
            break;
        }
        case IntroState::VideoOut:
            if (settled) next(IntroState::SecondSplashIn);
            break;
        case IntroState::SecondSplashIn:
            if (settled) next(IntroState::SecondSplash);
            break;
        case IntroState::SecondSplashOut:
            if (settled) next(IntroState::Finished);
            break;
        default:
            break;
    }
}

bool IntroSequenceController::IsSkipPressed() const {
    const PlayerInputState* in = GetInputFrame();
    if (!in) return false;
    return in->IsPressed(GameManager::GetConfirmButton()) || in->IsPressed(kStartBit) ||
           in->IsPressed(kLeftMouseBit) || in->IsPressed(kTouchBit);
}

JIFFY_COMPONENT(IntroSequenceController)

}  // namespace jiffy
