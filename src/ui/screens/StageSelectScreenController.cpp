/*
 * Runs stage select as a state machine that Update first advances and then polls. EnterState does
 * the one-time work of a newly requested state, UpdateState watches for the condition that ends
 * the current one, and a request made there is entered on the next Update. The view's acknowledged
 * progress is the value shared with the grid: it is compared with the live bonus total, the stages
 * in between are played as reveals, and after that it is raised so the grid opens them. A pick or
 * a cancel then goes through a fade to the scene request.
 */
#include "ui/screens/StageSelectScreenController.h"

#include "core/app/GameManager.h"
#include "core/app/GameSaveRules.h"
#include "core/audio/SoundNames.h"
#include "core/data/GameDatabase.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/CaptionCountView.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/RevealQueue.h"
#include "ui/screens/StageSelectView.h"
#include "ui/screens/WorldLook.h"

namespace jiffy {
namespace {

constexpr float kFadeSeconds = 0.5f;

UiViewRoot* Ui() {
    return GameManager::GetUiRoot();
}

}  // namespace

StageSelectView* StageSelectScreenController::View() const {
    return MenuRoadViews::StageSelect();
}

void StageSelectScreenController::Start() {
    if (auto* assets = GetWorld().Service<eng::AssetStore>()) WorldLook::Load(*assets);
    machine_.Request(StageSelectState::Opening);
}

void StageSelectScreenController::Update() {
    // A time scale of zero freezes the whole screen: no state is entered, no input is read, and
    // the panels below are not asked to show.
    if (GetWorld().GetTime().timeScale == 0) return;
    EnterState();
    UpdateState();
    UiViewRoot* ui = Ui();
    if (!ui) return;
    ui->MenuBackdrop()->RequestShow();
    if (StageSelectView* view = View()) view->Show();
    ui->Progress()->ShowCaption();
    ui->Points()->RequestShow();
    ui->Ticker()->Tick(GetWorld().GetTime().deltaTime);
    if (StageSelectView* view = View()) view->ShowPagerParts();
}

void StageSelectScreenController::EnterState() {
    StageSelectView* view = View();
    GameManager* gm = GameManager::Get();
    TickerView* ticker = Ui() ? Ui()->Ticker() : nullptr;
    // A state may request its successor while being entered, so the loop runs until nothing is
    // pending. CheckProgress and Closing are passed through within one Update this way.
    while (machine_.TryAdvance()) {
        switch (machine_.Current()) {
            case StageSelectState::Opening:
                GameManager::PlayMusic(sound::kMenuMusic, 0);
                // The grid is drawn with the old acknowledged value here, so stages opened since
                // then still look locked until their reveals have played.
                if (view) view->Open();
                if (view && gm) view->SetWorldCaption(gm->CurrentKind);
                if (UiViewRoot* ui = Ui(); ui && gm) {
                    ui->Progress()->SetCount(gm->GetBonusTotal());
                    ui->Points()->SetValue(gm->GetPointsTotal());
                }
                if (ticker) {
                    ticker->ResetBackButton();
                    ticker->SetPartsActive(true);
                }
                ShowWorldHint(true);
                FadeIn(kFadeSeconds);
                break;
            case StageSelectState::CheckProgress:
                // The null tests must come first because the comparison dereferences both
                // pointers. A differing total leads to Revealing even when no stage lies in
                // between; with no queue alive, that state ends at its first poll.
                if (!view || !gm ||
                    view->acknowledged[gm->CurrentKind] == static_cast<int>(gm->GetBonusTotal())) {
                    machine_.Request(StageSelectState::Browsing);
                } else {
                    QueueReveals();
                    machine_.Request(StageSelectState::Revealing);
                }
                break;
            case StageSelectState::Browsing:
                if (view && gm) {
                    // Progress never goes back: a stale higher value stays acknowledged.
                    int& seen = view->acknowledged[gm->CurrentKind];
                    seen = std::max(seen, static_cast<int>(gm->GetBonusTotal()));
                    // Opening again has to follow the raise above: the slots are redrawn against
                    // the new value, and the decided and cancelled flags start out false.
                    view->Open();
                    view->EnableInput();
                }
                if (ticker) ticker->EnableBackButton();
                break;
            case StageSelectState::Closing:
                if (view) view->DisableInput();
                if (ticker) ticker->DisableBackButton();
                machine_.Request(StageSelectState::Leaving);
                break;
            case StageSelectState::Leaving:
                if (view) view->DisableInput();
                if (ticker) ticker->DisableBackButton();
                FadeOut(kFadeSeconds);
                // The menu music fades only on the way into a stage; after a cancel it plays on.
                if (view && !view->cancelled) GameManager::FadeOutMusic(kFadeSeconds);
                break;
            case StageSelectState::Left:
                if (view) view->DisableInput();
                if (ticker) ticker->DisableBackButton();
                break;
            default:
                break;
        }
    }
}

void StageSelectScreenController::UpdateState() {
    StageSelectView* view = View();
    switch (machine_.Current()) {
        case StageSelectState::Opening:
            if (IsFadeSettled()) machine_.Request(StageSelectState::CheckProgress);
            break;
        case StageSelectState::Revealing:
            // The handle is empty once the queue object is gone, and also when no queue was made.
            if (!reveals_.Get()) machine_.Request(StageSelectState::Browsing);
            break;
        case StageSelectState::Browsing: {
            const PlayerInputState* in = GetInputFrame();
            TickerView* ticker = Ui() ? Ui()->Ticker() : nullptr;
            if (view && in && view->Update(*in, ticker && ticker->IsBackClicked()))
                machine_.Request(StageSelectState::Closing);
            // Refreshing after the input lets the card follow a cursor move in the same frame.
            if (view) view->RefreshDetail();
            break;
        }
        case StageSelectState::Closing:
            if (view) view->RefreshDetail();
            break;
        case StageSelectState::Leaving:
            if (view) view->RefreshDetail();
            if (IsFading()) break;
            if (!view || view->cancelled) {
                RequestScene(SceneId::WorldSelect);
            } else if (GameManager* gm = GameManager::Get()) {
                // The pick is the grid's zero-based slot, so stage 12 is stored as 11. It is
                // stored before the scene is requested.
                gm->StageIndex = view->GetSelectedStage();
                gm->RunMode = 0;
                RequestScene(SceneIdForStageKind(gm->CurrentKind));
            }
            // Moving on to Left keeps later frames from requesting the scene again.
            machine_.Request(StageSelectState::Left);
            break;
        default:
            break;
    }
}

// Returns null when there is no overlay to hang the queue on; the new stages then open without a
// reveal.
RevealQueue* StageSelectScreenController::CreateRevealQueue() {
    eng::GameObject* overlay = GetOverlayRoot();
    if (!overlay) return nullptr;
    eng::GameObject& o = GetWorld().CreateObject(RevealQueue::kObjectName, overlay);
    return &o.AddComponent<RevealQueue>();
}

void StageSelectScreenController::QueueReveals() {
    StageSelectView* view = View();
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!view || !gm || !db) return;
    const int w = gm->CurrentKind;
    const int a = view->acknowledged[w];
    const int c = static_cast<int>(gm->GetBonusTotal());
    const StageSelectEntry* e = view->Entry();
    const int n = e ? e->count : 0;
    for (int k = 1; k <= n; ++k) {
        const int r = db->GetRequiredProgress(static_cast<StageKind>(w), k);
        // With 12 acknowledged and a total of 15, a requirement of 12 has been seen already, 13
        // and 15 are queued, and 16 stays locked. A total below the acknowledged value queues
        // nothing.
        if (a < r && r <= c) {
            // The first match creates the queue and the later ones join it, so a world with
            // nothing new creates none.
            if (!reveals_.Get()) reveals_ = CreateRevealQueue();
            if (RevealQueue* q = reveals_.Get()) q->Enqueue({k});
        }
    }
}

void StageSelectScreenController::ShowWorldHint(bool force) {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    UiViewRoot* ui = Ui();
    if (!gm || !db || !ui) return;
    const GameSaveRules rules(*db);
    SaveData& save = gm->GetSaveData();
    const char* key = kHintKeys[0];
    // The top-rated hint is considered only once the world's requirements are met; otherwise the
    // first hint stays.
    if (save.MeetsWorldRequirements(gm->CurrentKind, rules))
        key = save.IsWorldTopRated(gm->CurrentKind, rules) ? kHintKeys[2] : kHintKeys[1];
    ui->Ticker()->SetMessage(key, force);
}

JIFFY_COMPONENT(StageSelectScreenController)

}  // namespace jiffy
