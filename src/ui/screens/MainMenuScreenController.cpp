/*
 * A single coroutine started by Start drives this screen: each frame it enters whatever state was
 * requested, runs the current one and refreshes the views. The state machine carries the opening
 * sequence, from the unlock bursts through the message windows to browsing. What ends the loop is
 * not a state but the grid's decided and cancelled flags. From then on Update keeps the views
 * refreshed while the coroutine waits out the fade and requests the next scene.
 */
#include "ui/screens/MainMenuScreenController.h"

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/audio/SoundNames.h"
#include "core/data/GameDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/DrawPrizeCandidates.h"
#include "ui/screens/MainMenuGridView.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/ScreenAvailability.h"
#include "ui/screens/ScreenParts.h"

namespace jiffy {
namespace {

constexpr float kFadeSeconds = 0.5f;
// Item 1 to 4 of the order in which their unlock bursts are spawned; the screen waits for the last.
constexpr int kNoticeOrder[4] = {1, 4, 2, 3};

UiViewRoot* Ui() {
    return GameManager::GetUiRoot();
}
}  // namespace

SceneId MainMenuScreenController::SceneOf(int item) {
    switch (static_cast<MainMenuItem>(item)) {
        case MainMenuItem::Worlds:
            return SceneId::WorldSelect;
        case MainMenuItem::Runs:
            return SceneId::RunSelect;
        case MainMenuItem::PlayerCard:
            return SceneId::PlayerCard;
        case MainMenuItem::DailyDraw:
            return SceneId::DailyDraw;
        case MainMenuItem::Records:
            return SceneId::Records;
        case MainMenuItem::Collection:
            return SceneId::Collection;
        case MainMenuItem::Options:
            return SceneId::Options;
    }
    // Reached only by a number outside 0 to 6, which leads back to the main menu.
    return SceneId::MainMenu;
}

MainMenuGridView* MainMenuScreenController::Grid() const {
    return MenuRoadViews::MainMenuGrid();
}

void MainMenuScreenController::Start() {
    // Read once, so the whole visit is judged by one date even if midnight passes during the fade
    // or the bursts.
    startTime_ = ReadCalendar().time;
    if (MainMenuGridView* grid = Grid()) {
        std::array<bool, kMainMenuItemCount> ready{};
        for (int i = 0; i < kMainMenuItemCount; ++i)
            ready[i] = ScreenAvailability::IsScreenBuilt(GetWorld(), SceneOf(i));
        grid->SetReady(ready);
        grid->Open();
        grid->Show();
        grid->Handle().Apply();
    }
    if (UiViewRoot* ui = Ui())
        if (GameManager* gm = GameManager::Get()) ui->Points()->SetValue(gm->GetPointsTotal());
    if (TickerView* t = ScreenParts::Ticker()) {
        t->ResetBackButton();
        t->SetPartsActive(true);
        t->SetMessage(kMenuHintKey, true);
    }
    StartRoutine(MainMenuRoutine());
}

void MainMenuScreenController::Update() {
    // Before leaving_ is set the routine refreshes the views itself; afterwards it sits in the
    // waits of the fade-out, so the refresh has to come from here.
    if (leaving_) TickViews();
}

void MainMenuScreenController::TickViews() {
    UiViewRoot* ui = Ui();
    if (!ui) return;
    ui->MenuBackdrop()->RequestShow();
    if (MainMenuGridView* grid = Grid()) grid->Show();
    ui->Points()->RequestShow();
    ui->Ticker()->Tick(GetWorld().GetTime().deltaTime);
}

eng::Routine MainMenuScreenController::MainMenuRoutine() {
    // This only requests the state. EnterState picks it up once the fade has settled, which holds
    // back the notices and the input until then.
    machine_.Request(MainMenuState::Enter);
    GameManager::PlayMusic(sound::kMenuMusic, 0);
    co_await eng::NextFrame{};

    if (MainMenuGridView* grid = Grid()) grid->Open();
    FadeIn(kFadeSeconds);
    ShowUnlockNotices();
    for (;;) {
        if (leaving_) co_return;
        // While time is stopped no state advances, no input reaches the grid and the views are not
        // refreshed.
        if (GetWorld().GetTime().timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        if (IsFadeSettled()) {
            MainMenuGridView* grid = Grid();
            // Tested before the states run, so a choice made in one frame ends the loop in the
            // next. On a cancel grid->Update returns false and the machine stays in Browse, so the
            // flag is the only sign of it.
            if (grid && (grid->decided || grid->cancelled)) break;
            EnterState();
            UpdateState();
        }
        TickViews();
        co_await eng::NextFrame{};
    }

    leaving_ = true;
    // The loop breaks only with a non-null grid, hence no test here.
    const bool cancelled = Grid()->cancelled;
    TickViews();
    FadeOut(kFadeSeconds);
    // On the way to another screen the music is left playing; only the return to the title fades
    // it.
    if (cancelled) GameManager::FadeOutMusic(kFadeSeconds);
    co_await eng::Seconds{kFadeSeconds};
    while (IsFading()) co_await eng::NextFrame{};
    // The cursor still marks the chosen item, because the grid gets no more input from this screen
    // once the loop has ended.
    RequestScene(cancelled ? SceneId::Title : SceneOf(static_cast<int>(MainMenuGridView::SelectedItem())));
}

void MainMenuScreenController::EnterState() {
    MainMenuGridView* grid = Grid();
    TickerView* ticker = ScreenParts::Ticker();
    // A loop, because entering a state may request the next: with no burst and no message, Enter,
    // DailyNotices and Browse are all entered in one frame.
    while (machine_.TryAdvance()) {
        switch (machine_.Current()) {
            case MainMenuState::Enter:
                // The handle is empty if no burst was spawned or if the last one destroyed itself
                // during the fade; the wait is then skipped.
                machine_.Request(notice_.Get() ? MainMenuState::UnlockNotice : MainMenuState::DailyNotices);
                break;
            case MainMenuState::DailyNotices:
                // This call only fills the queue; MessagesOpen below opens the first window, or
                // returns false at once if there is nothing to show.
                ShowDailyNotices(startTime_);
                if (!MessagesOpen()) machine_.Request(MainMenuState::Browse);
                break;
            case MainMenuState::Browse:
                if (grid) grid->RefreshLockStates();
                if (ticker) ticker->EnableBackButton();
                break;
            case MainMenuState::Chosen:
                if (grid) grid->DisableInput();
                if (ticker) ticker->DisableBackButton();
                machine_.Request(MainMenuState::Closed);
                break;
            case MainMenuState::Closed:
                if (grid) grid->DisableInput();
                if (ticker) ticker->DisableBackButton();
                break;
            default:
                break;
        }
    }
}

void MainMenuScreenController::UpdateState() {
    switch (machine_.Current()) {
        case MainMenuState::UnlockNotice:
            if (!notice_.Get()) machine_.Request(MainMenuState::DailyNotices);
            break;
        case MainMenuState::DailyNotices:
            if (!MessagesOpen()) machine_.Request(MainMenuState::Browse);
            break;
        case MainMenuState::Browse: {
            MainMenuGridView* grid = Grid();
            const PlayerInputState* in = GetInputFrame();
            TickerView* ticker = ScreenParts::Ticker();
            if (grid && in && grid->Update(*in, ticker && ticker->IsBackClicked()))
                machine_.Request(MainMenuState::Chosen);
            break;
        }
        default:
            break;
    }
}

bool MainMenuScreenController::ShowUnlockNotices() {
    MainMenuGridView* grid = Grid();
    SaveData* save = GetSaveData();
    if (!grid || !save) return false;
    bool spawned = false;
    for (int item : kNoticeOrder) {
        if (!IsFeatureUnlocked(item) || IsFeatureNoticeShown(item)) continue;
        if (eng::GameObject* n = grid->SpawnUnlockNotice(static_cast<MainMenuItem>(item))) {
            // Each burst replaces the one before, so the handle ends on the last one spawned.
            notice_ = n;
            spawned = true;
        }
        // Items 1 to 4 use bits 4 to 7, above the unlock bits 0 to 3 that ResultLedger sets: item
        // 4 writes bit 7. The bit is set even if no burst could be spawned.
        save->SetFeatureFlag(item - 1 + 4, true);
    }
    return spawned;
}

// Queues texts and updates the save, but opens no window. Arrivals are marked as seen and the
// visit is dated as soon as their texts are queued, not when the player closes them.
void MainMenuScreenController::ShowDailyNotices(const LocalDateTime& now) {
    SaveData* save = GetSaveData();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!save || !db) return;
    messages_.clear();
    // The argument is an item number, not a bit: 3 is the daily draw, so arrivals are announced
    // only once that item is open.
    if (IsFeatureUnlocked(3) && DrawPrizeCandidates::HasNewArrivals(db->drawPrizes, *save, now)) {
        messages_.push_back(GameManager::Localize(kArrivalsKey));
        DrawPrizeCandidates::MarkArrivalsSeen(*save, now);
    }
    // A stored year of 0 counts as no earlier visit. Any differing date starts a new day,
    // including an earlier one after the clock was set back.
    const bool newDay = save->LastVisitYear == 0 || save->LastVisitYear != now.year ||
                        save->LastVisitMonth != now.month || save->LastVisitDay != now.day;
    if (newDay) {
        save->ResetNotices();
        save->DailyLineup =
            db->items.BuildDailyLineup(GetWorld().Rng(), IsFeatureUnlocked(1), IsFeatureUnlocked(3));
        save->SetLastVisit(now);
        std::string text = GameManager::Localize(kLineupKey);
        for (int32_t id : save->DailyLineup)
            if (const ItemDefinition* item = db->items.Get(id)) {
                text += '\n';
                text += GameManager::Localize(item->nameKey);
            }
        messages_.push_back(text);
    }
}

// The day's notices, one window after another; true while one is open or still to come.
bool MainMenuScreenController::MessagesOpen() {
    // Each call also moves the queue on. With two messages, the first call opens one window, later
    // calls return true until it is done, then one call destroys it and opens the second; when
    // that is done the queue is empty and the result is false.
    if (eng::GameObject* w = window_.Get()) {
        MessageWindow* window = w->GetComponent<MessageWindow>();
        if (window && !window->done) return true;
        GameObjectUtil::SafeDestroy(window_);
    }
    if (messages_.empty()) return false;
    if (MessageWindow* window = CreateMessageWindow()) {
        window_ = &window->Object();
        window->ShowText(messages_.front());
    }
    messages_.erase(messages_.begin());
    return window_.Get() != nullptr;
}

JIFFY_COMPONENT(MainMenuScreenController)

}  // namespace jiffy
