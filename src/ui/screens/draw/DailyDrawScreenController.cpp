/*
 * Runs one visit to the daily draw, from fade-in to the return to the main menu. Start launches
 * DailyDrawRoutine, which on each frame lets EnterState do the one-time work of a newly reached
 * state, UpdateState handle timers and input, and TickViews ask for the views to be shown. A cycle
 * goes through Prepare, Checks and Menu, and on a draw through the reveal to Result and back to
 * Prepare. Prepare fixes the date and the candidates for the whole cycle, so the price shown and
 * the price charged come from the same values.
 */
#include "ui/screens/draw/DailyDrawScreenController.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <tuple>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "core/data/GameDatabase.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/framework/MenuViewRoot.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/screens/DrawPrizeCandidates.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/draw/DailyDrawView.h"
#include "ui/screens/draw/DrawResultPopupView.h"

namespace jiffy {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kEffectCount = 6;  // A (box shakes), B to D (it bursts open), E (an icon), F (a word)
constexpr std::string_view kRollSound = "ui.draw_roll";
constexpr std::string_view kBurstSound = "ui.reveal_burst";
constexpr std::string_view kRevealSound = "ui.prize";

// The views of the menu-panel content: the screen's frame and title, the draw menu, the effect
// panels A to F and the prize popup, created and applied in this order.
struct DrawViews : UiViewSet {
    explicit DrawViews(const SceneContentLoader& content) {
        title.handle =
            VisibilityHandle(MenuViewParts::Require(content, "DailyDrawViews", "UiRoot/DailyDraw"));
        title.label = MenuViewParts::RequireText(content, "DailyDrawViews", "UiRoot/DailyDraw/Title/Label");
        menu = std::make_unique<DailyDrawView>(content);
        for (int i = 0; i < kEffectCount; ++i) {
            // The letter is computed: i = 2 gives 'A' + 2 = 'C', so the path ends in EffectC.
            const std::string path = std::string("UiRoot/DailyDraw/Effect") + static_cast<char>('A' + i);
            effects[static_cast<size_t>(i)].handle =
                VisibilityHandle(MenuViewParts::Require(content, "DailyDrawViews", path));
            // The popup is created straight after panel A, and ApplyVisibility keeps it at that
            // place: A, popup, then B to F.
            if (i == 0) popup = std::make_unique<DrawResultPopupView>(content);
        }
    }
    void ApplyVisibility() override {
        title.ApplyVisibility();
        menu->ApplyVisibility();
        effects[0].ApplyVisibility();
        popup->ApplyVisibility();
        for (int i = 1; i < kEffectCount; ++i) effects[static_cast<size_t>(i)].ApplyVisibility();
    }
    MenuViewParts title;
    std::unique_ptr<DailyDrawView> menu;
    std::unique_ptr<DrawResultPopupView> popup;
    std::array<MenuViewParts, kEffectCount> effects;
};

// Constructing this constant hands in the factory; the views themselves are built when the factory
// is called with the loaded content.
const UiViewSetRegistration kViews(
    [](const SceneContentLoader& content) -> std::unique_ptr<UiViewSet> {
        return std::make_unique<DrawViews>(content);
    },
    UiContent::MenuPanels);

// Looked up on each use instead of being kept, and null when there is no menu view root, so
// callers test the result.
DrawViews* Views() {
    MenuViewRoot* menu = GameServices::GetMenuViewRoot();
    return menu ? menu->ViewSet<DrawViews>() : nullptr;
}

// The one slot behind Current(). It does not own the screen: Start fills it and OnDestroy empties
// it.
DailyDrawScreenController*& OpenScreen() {
    static DailyDrawScreenController* screen = nullptr;
    return screen;
}

// An unknown kind counts as not owned, so callers have to reject such kinds themselves: Drawable
// checks for 1 to 3, and Grant falls through to its default case.
bool Owns(const SaveData& save, const DailyDrawPrize& p) {
    switch (p.kind) {
        case 1:
            return save.HasIcon(p.itemId);
        case 2:
            return save.HasTitleFirstWord(p.itemId);
        case 3:
            return save.HasTitleSecondWord(p.itemId);
        default:
            return false;
    }
}

const DailyDrawPrizeTable* Prizes() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? &db->drawPrizes : nullptr;
}

}  // namespace

// --- the prize rules

std::vector<int32_t> DailyDrawScreenController::Drawable(const std::vector<int32_t>& candidates,
                                                         const DailyDrawPrizeTable& prizes,
                                                         const SaveData& save) {
    // Candidates are indexes into prizes.items, and so is the result, in the same order. An index
    // outside the table is skipped, and a repeated one is kept, which would give that prize a
    // second share in the weighted pick.
    std::vector<int32_t> out;
    for (int32_t at : candidates) {
        if (at < 0 || static_cast<size_t>(at) >= prizes.items.size()) continue;
        const DailyDrawPrize& p = prizes.items[static_cast<size_t>(at)];
        // A prize that would give nothing (a part already owned, an unknown kind, id 0) or that can
        // never win is not offered, so a paid draw always gives something new.
        if (p.weight > 0 && p.kind >= 1 && p.kind <= 3 && p.itemId >= 1 && !Owns(save, p)) out.push_back(at);
    }
    return out;
}

std::optional<DailyDrawPrize> DailyDrawScreenController::WeightedRandomPick(
    const std::vector<int32_t>& candidates, const DailyDrawPrizeTable& prizes, eng::Random& random) {
    // Only positive weights count: one of 0 or less never wins, and never makes another less likely.
    int64_t sum = 0;
    // This loop has to count exactly the entries the second loop walks, with the same bounds and
    // weight tests; otherwise r could run past the last prize. The sum is 64-bit because adding
    // int weights could overflow.
    for (int32_t at : candidates)
        if (at >= 0 && static_cast<size_t>(at) < prizes.items.size())
            sum += std::max(prizes.items[static_cast<size_t>(at)].weight, 0);
    if (sum <= 0) return std::nullopt;
    const int range = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    int64_t r = random.Range(0, range);
    // Takes each weight off r until it drops below 0. With weights 5, 0 and 3 the sum is 8: r = 4
    // gives -1 at the first prize, while r = 6 leaves 1, skips the second and gives -2 at the
    // third.
    for (int32_t at : candidates) {
        if (at < 0 || static_cast<size_t>(at) >= prizes.items.size()) continue;
        const DailyDrawPrize& p = prizes.items[static_cast<size_t>(at)];
        if (p.weight <= 0) continue;
        r -= p.weight;
        if (r < 0) return p;
    }
    return std::nullopt;
}

bool DailyDrawScreenController::Grant(const DailyDrawPrize& prize, SaveData& save) {
    // Both tests come before any change, so a refused prize leaves the save as it was, without
    // even a "new" mark.
    if (prize.itemId < 1 || Owns(save, prize)) return false;
    switch (prize.kind) {
        case 1:
            save.UnlockIcon(prize.itemId);
            save.SetIconNew(prize.itemId, true);
            // The answer is read back from the save, so the caller charges points only when the
            // part is really there.
            return save.HasIcon(prize.itemId);
        case 2:
            save.UnlockTitleFirstWord(prize.itemId);
            save.SetTitleFirstWordNew(prize.itemId, true);
            return save.HasTitleFirstWord(prize.itemId);
        case 3:
            save.UnlockTitleSecondWord(prize.itemId);
            save.SetTitleSecondWordNew(prize.itemId, true);
            return save.HasTitleSecondWord(prize.itemId);
        default:
            return false;
    }
}

// --- the screen

DailyDrawScreenController* DailyDrawScreenController::Current() {
    return OpenScreen();
}

void DailyDrawScreenController::Start() {
    OpenScreen() = this;
    StartRoutine(DailyDrawRoutine());
}

void DailyDrawScreenController::OnDestroy() {
    // The slot is cleared only if it still holds this screen, so a screen that started later keeps
    // its entry when this one goes.
    if (OpenScreen() == this) OpenScreen() = nullptr;
}

bool DailyDrawScreenController::IsNewCalendarDay() const {
    const SaveData* save = GetSaveData();
    // Without a save, or with a stored year of 0, the draw counts as the first of the day.
    if (!save || save->LastDrawYear == 0) return true;
    // Tests for a different date, not a later one, so a clock set back also gives a new day. The
    // time of day plays no part: draws at 23:59 and 00:01 fall on two days.
    return std::tie(now_.year, now_.month, now_.day) != std::make_tuple(static_cast<int>(save->LastDrawYear),
                                                                        static_cast<int>(save->LastDrawMonth),
                                                                        static_cast<int>(save->LastDrawDay));
}

int32_t DailyDrawScreenController::DrawCost() const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!db) return 0;
    return IsNewCalendarDay() ? db->drawCosts.firstDrawCost : db->drawCosts.regularCost;
}

void DailyDrawScreenController::Prepare() {
    // The clock is read only here. A menu prepared at 23:59 and confirmed after midnight is still
    // priced and recorded under the earlier date. It comes first because both the candidates and
    // the texts depend on it.
    now_ = ReadCalendar().time;
    // Cleared up front, so a missing prize table or save leaves the list empty and the menu opens
    // in its nothing-left form.
    candidates_.clear();
    if (const DailyDrawPrizeTable* prizes = Prizes())
        if (const SaveData* save = GetSaveData())
            candidates_ =
                Drawable(DrawPrizeCandidates::BuildCandidates(*prizes, *save, now_), *prizes, *save);
    RefreshTexts();
}

void DailyDrawScreenController::RefreshTexts() {
    DrawViews* v = Views();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!v || !db) return;
    v->title.SetLabel(GameManager::Localize(kTitleKey));
    // The empty list is tested first: with no prize to give, the first-of-the-day offer must not
    // appear even on a new day.
    const DrawMenuMode mode = candidates_.empty()  ? DrawMenuMode::NothingLeft
                              : IsNewCalendarDay() ? DrawMenuMode::FirstOfDay
                                                   : DrawMenuMode::Regular;
    v->menu->Open(mode, db->drawCosts.regularCost, db->drawCosts.firstDrawCost);
}

// The menu rows and the ticker's back button are switched together, as either of them can end the
// menu.
void DailyDrawScreenController::SetInputEnabled(bool enabled) {
    if (DrawViews* v = Views()) {
        if (enabled)
            v->menu->EnableInput();
        else
            v->menu->DisableInput();
    }
    if (TickerView* t = ScreenParts::Ticker()) {
        if (enabled)
            t->EnableBackButton();
        else
            t->DisableBackButton();
    }
}

eng::Routine DailyDrawScreenController::DailyDrawRoutine() {
    states_.Request(DrawState::Prepare);
    GameManager::PlayMusic(sound::kMenuMusic, 0);
    // Called here as well as on entering the Prepare state, because states wait for the fade to
    // settle and the texts must be in place while the screen fades in. It also reopens the menu,
    // which clears the cancelled flag the loop tests.
    Prepare();
    if (TickerView* t = ScreenParts::Ticker()) t->ResetBackButton();
    ScreenParts::SetHint(kHintKey);
    FadeIn(kFadeSeconds);
    for (;;) {
        if (leaving_) co_return;
        // While time is stopped, no state advances, no input is read and the views are not ticked.
        if (GetWorld().GetTime().timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        if (IsFadeSettled()) {
            DrawViews* v = Views();
            // Covers both the back button and the quit row. It is tested before EnterState, so the
            // frame after the choice leaves the loop without entering another state.
            if (v && v->menu->cancelled) break;
            EnterState();
            UpdateState();
        }
        TickViews();
        co_await eng::NextFrame{};
    }
    // Every change was committed when it was made.
    leaving_ = true;
    TickViews();
    FadeOut(kFadeSeconds);
    // Waits for the nominal fade time, then for as long as the fade still runs, so the scene
    // changes only behind a finished fade.
    co_await eng::Seconds{kFadeSeconds};
    while (IsFading()) co_await eng::NextFrame{};
    RequestScene(SceneId::MainMenu);
}

void DailyDrawScreenController::EnterState() {
    DrawViews* v = Views();
    SaveData* save = GetSaveData();
    // A loop, since entering a state may request the next: Prepare leads to Checks, and Checks to
    // Menu when there is no message to read.
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case DrawState::Prepare:
                Prepare();
                states_.Request(DrawState::Checks);
                break;
            case DrawState::Checks:
                if (eng::GameObject* panel = ScreenParts::RunUnlockCheck(true, messages_.Get())) {
                    // Keeps the panel so that UpdateState can hold the screen in Checks until the
                    // handle tests empty.
                    messages_ = panel;
                    GameManager::CommitSave();
                }
                if (!messages_) states_.Request(DrawState::Menu);
                break;
            case DrawState::Menu:
                SetInputEnabled(true);
                break;
            case DrawState::Decided:
                SetInputEnabled(false);
                states_.Request(v && v->menu->cancelled ? DrawState::Leave : DrawState::Draw);
                break;
            case DrawState::Draw: {
                const DailyDrawPrizeTable* prizes = Prizes();
                // The cost has to be read before the last-draw date is written below, because that
                // date turns the first-of-the-day price into the regular one.
                const int32_t cost = DrawCost();
                drawn_ = prizes ? WeightedRandomPick(candidates_, *prizes, GetWorld().Rng()) : std::nullopt;
                // Nothing to give, or (should the points have changed) not enough to pay: no draw.
                if (!drawn_ || !save || static_cast<int64_t>(save->Points) < cost || !Grant(*drawn_, *save)) {
                    drawn_.reset();
                    states_.Request(DrawState::Prepare);
                    break;
                }
                // The test above ensured that Points covers the cost. A negative cost is raised to
                // 0, as the cast to unsigned would turn it into a huge amount.
                save->SpendPoints(static_cast<uint32_t>(std::max(cost, 0)));
                save->AddTotalA(static_cast<uint32_t>(std::max(cost, 0)));
                save->IncrementDrawCount();
                save->LastDrawYear = static_cast<int16_t>(now_.year);
                save->LastDrawMonth = static_cast<uint8_t>(now_.month);
                save->LastDrawDay = static_cast<uint8_t>(now_.day);
                save->LastDrawHour = static_cast<uint8_t>(now_.hour);
                save->LastDrawMinute = static_cast<uint8_t>(now_.minute);
                // Prize, payment and date are committed together before the reveal starts. The
                // following states only present drawn_, so leaving during the animation loses
                // nothing.
                GameManager::CommitSave();
                GameManager::PlaySfx(kRollSound);
                timer_ = kDrawSeconds;
                break;
            }
            case DrawState::RevealA:
                timer_ = kRevealASeconds;
                break;
            case DrawState::RevealB:
                GameManager::PlaySfx(kBurstSound);
                timer_ = kRevealBSeconds;
                break;
            case DrawState::Result:
                GameManager::PlaySfx(kRevealSound);
                if (v && drawn_) v->popup->ShowPrize(drawn_->kind, drawn_->itemId);
                timer_ = kResultLockSeconds;
                break;
            case DrawState::Leave:
                SetInputEnabled(false);
                break;
        }
    }
}

void DailyDrawScreenController::UpdateState() {
    DrawViews* v = Views();
    const PlayerInputState* in = GetInputFrame();
    const float dt = GetWorld().GetTime().deltaTime;
    if (!v || !in) return;
    switch (states_.Current()) {
        case DrawState::Checks:
            if (!messages_) states_.Request(DrawState::Menu);
            break;
        case DrawState::Menu: {
            const SaveData* save = GetSaveData();
            TickerView* t = ScreenParts::Ticker();
            bool refused = false;
            const int32_t cost = DrawCost();
            // False also covers a cancel, which only sets the menu's cancelled flag; the routine's
            // loop acts on that in the next frame.
            if (!v->menu->Update(*in, t && t->IsBackClicked(), save ? save->Points : 0, cost, refused)) break;
            if (refused) {
                // Tells the shortfall and comes back to the menu through the checks.
                if (MessageQueuePanel* panel = CreateMessageQueuePanel()) {
                    // Computed in 64 bits because Points is unsigned. A refusal means cost >
                    // points, so the result lies between 1 and cost and fits the int32: cost 300
                    // with 120 points reports 180.
                    const int64_t shortfall = static_cast<int64_t>(cost) - (save ? save->Points : 0);
                    panel->Enqueue({MessageKind::PointsShort, static_cast<int32_t>(shortfall), ""});
                    messages_ = &panel->Object();
                }
                SetInputEnabled(false);
                // Goes to Checks and not to Prepare, so date, candidates and cursor stay as they
                // were. Entering Menu afterwards turns the input on again.
                states_.Request(DrawState::Checks);
                break;
            }
            states_.Request(DrawState::Decided);
            break;
        }
        case DrawState::Draw:
        case DrawState::RevealA:
        case DrawState::RevealB:
            timer_ -= dt;
            // The timed states must stay consecutive in DrawState for this step: Draw (4) leads to
            // RevealA (5), RevealB (6) and then Result (7).
            if (timer_ <= 0) states_.Request(static_cast<DrawState>(static_cast<int>(states_.Current()) + 1));
            break;
        case DrawState::Result:
            // Presses are ignored until the lock has run out, so a button hit during the reveal
            // does not close the prize unseen. The frame that ends the lock reads no input either.
            if (timer_ > 0) {
                timer_ -= dt;
                break;
            }
            if (in->IsPressed(in->ConfirmAction()) || in->IsPressed(InputAction::Start) ||
                in->IsPressed(InputAction::MouseLeft) || in->IsPressed(InputAction::Touch)) {
                GameManager::PlayConfirmSound();
                // Prepare builds the list again, which drops the part just won and applies the
                // regular price for the rest of the day.
                states_.Request(DrawState::Prepare);
            }
            break;
        default:
            break;
    }
}

void DailyDrawScreenController::TickViews() {
    DrawViews* v = Views();
    if (!v) return;
    ScreenParts::ShowPoints();
    v->title.RequestShow();
    v->menu->RequestShow();
    const DrawState s = states_.Current();
    // The bottom bar shows only while the menu can be used.
    if (s <= DrawState::Decided) {
        ScreenParts::TickMenuFrame(GetWorld().GetTime().deltaTime);
    } else if (UiViewRoot* ui = GameManager::GetUiRoot()) {
        if (auto* backdrop = ui->MenuBackdrop()) backdrop->RequestShow();
    }
    if (s == DrawState::Draw || s == DrawState::RevealA) v->effects[0].RequestShow();
    if (s == DrawState::RevealB)
        for (int i = 1; i <= 3; ++i) v->effects[static_cast<size_t>(i)].RequestShow();
    if (s == DrawState::Result && drawn_) {
        v->popup->RequestShow();
        // Index 4 is panel E for an icon (kind 1); both word kinds, 2 and 3, share panel F at
        // index 5.
        v->effects[drawn_->kind == 1 ? 4 : 5].RequestShow();
    }
}

JIFFY_COMPONENT(DailyDrawScreenController)

}  // namespace jiffy
