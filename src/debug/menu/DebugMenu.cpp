/*
 * Runs an in-game debug menu with two levels, a grid of pages and the list of items on the chosen
 * page. Update lets the stage tour go first, then reads the first player's input, opens or closes
 * the menu and passes the frame to NavigatePages or NavigateItems; if either handled something,
 * the whole view is redrawn from the state. Item input ends in ChangeValue, where a non-zero delta
 * is a step left or right and 0 is a confirm. ValueText is its counterpart and turns the same
 * state back into the texts of a row.
 */
#include "debug/menu/DebugMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundLibrary.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageKind.h"
#include "core/flow/ScenePrefabLoader.h"
#include "core/input/InputAction.h"
#include "core/input/InputHub.h"
#include "core/input/PlayerInputState.h"
#include "core/text/Language.h"
#include "debug/menu/DebugMenuRowView.h"
#include "debug/overlay/DebugOverlay.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "save/file/SaveFileManager.h"
#include "steam/host/AchievementService.h"
#include "ui/framework/CaptionCountView.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UiViewRoot.h"

namespace jiffy {
namespace {

using K = DebugMenuKind;

constexpr glm::vec4 kSelectedColour{26 / 255.f, 92 / 255.f, 160 / 255.f, 1};
constexpr glm::vec4 kRowColour{0.16f, 0.12f, 0.1f, 0.92f};
// Keeps points within 0 to 999,999,999.
constexpr uint32_t kPointsModulus = 1'000'000'000;
constexpr int kBitLeftShoulder = 16, kBitRightShoulder = 19, kBitStickPress = 21, kBitSelect = 23;

// Adds delta and wraps once into a..b: below a becomes b, above b becomes a.
int Cycle(int value, int delta, int a, int b) {
    // The excess is dropped rather than carried over: in 1..50, 48 plus 10 gives 1, not 8, and 3
    // minus 10 gives 50.
    value += delta;
    if (value < a) return b;
    if (value > b) return a;
    return value;
}

std::string T(const std::string& key) {
    return key.empty() ? std::string() : GameManager::Localize(key);
}

std::string OnOff(bool on) {
    return T(on ? "debug.on" : "debug.off");
}

// Text references may be unset in the scene, so a null text is skipped here instead of at each
// call.
void SetText(eng::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Null while there is no GameManager. A non-null result therefore also tells the caller that
// GameManager::Instance() can be used.
SaveData* Save() {
    return GameManager::Exists() ? &GameManager::Instance()->GetSaveData() : nullptr;
}

const SoundLibrary* Library() {
    return AudioManager::Exists() ? AudioManager::Instance()->Library() : nullptr;
}

int LibrarySize() {
    const SoundLibrary* lib = Library();
    return lib ? static_cast<int>(lib->Entries().size()) : 0;
}

}  // namespace

void DebugMenu::Fields(eng::FieldList<DebugMenu>& f) {
    f("root", &DebugMenu::root)("pageList", &DebugMenu::pageList)("itemList", &DebugMenu::itemList);
    f("pageRows", &DebugMenu::pageRows)("itemRows", &DebugMenu::itemRows);
    f("headerText", &DebugMenu::headerText)("titleText", &DebugMenu::titleText)("hintText",
                                                                                &DebugMenu::hintText);
    f("pageColumns", &DebugMenu::pageColumns);
}

void DebugMenu::Start() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    // The stage jumps count to each world's real number of stages.
    for (DebugMenuPage& page : pages_)
        for (DebugMenuEntry& e : page.Entries)
            if (e.Kind == K::StageJump) e.Count = db ? db->CountOf(StageKindOf(e.Param)) : 0;
    // The rows are filled once here because Update redraws them only after handled input; the menu
    // then starts closed.
    RefreshAll();
    if (eng::GameObject* r = root.Get()) r->SetActive(false);
    if (DebugOverlay::Exists()) DebugOverlay::Instance()->menuRoot = root;
    // The tour works through three callbacks: whether it may go on (menu closed and content
    // ready), the jump to a stage numbered from 1, and the number of stages in a world. They
    // capture `this` and the database pointer, so both must stay valid for as long as the tour
    // uses them.
    tour_ = DebugStageTour(
        {[this] { return !IsOpen() && AppRoot::Exists() && AppRoot::Instance()->IsContentReady; },
         [this](int kind, int number) { JumpToStage(kind, number); }},
        [db](int world) { return db ? db->CountOf(StageKindOf(world)) : 0; });
}

// There is no separate open flag: the active state of the root object is the state, and an
// inactive parent counts as closed.
bool DebugMenu::IsOpen() const {
    const eng::GameObject* r = root.Get();
    return r && r->ActiveInHierarchy();
}

const PlayerInputState* DebugMenu::GetPlayerInput() {
    return InputHub::Exists() ? InputHub::Instance()->Player(0) : nullptr;
}

// The button is asked of GameManager at each call, not stored, so a change of the confirm button
// takes effect at once.
bool DebugMenu::IsConfirmPressed() {
    const PlayerInputState* p = GetPlayerInput();
    return p && p->IsPressed(GameManager::GetConfirmButton());
}

bool DebugMenu::IsCancelPressed() {
    const PlayerInputState* p = GetPlayerInput();
    return p && p->IsPressed(GameManager::GetCancelButton());
}

void DebugMenu::SetOpen(bool open) {
    if (eng::GameObject* r = root.Get()) r->SetActive(open);
}

void DebugMenu::Update() {
    // While Tick returns true the tour owns the frame, and neither the toggle nor the navigation
    // is read.
    if (tour_.Tick(GetWorld().GetTime().deltaTime)) return;
    const PlayerInputState* p = GetPlayerInput();
    if (!p) return;
    // At least one of the two buttons must go down in this very frame while the other goes down or
    // is already held. Holding both therefore does not toggle the menu again on later frames.
    bool toggle = (p->IsPressed(kBitStickPress) && p->IsPressed(kBitSelect)) ||
                  (p->IsHeld(kBitStickPress) && p->IsPressed(kBitSelect)) ||
                  (p->IsPressed(kBitStickPress) && p->IsHeld(kBitSelect));
    // Only the page level closes on cancel; at the item level cancel leads back to the pages.
    // Setting the flag, not flipping it, makes chord and cancel in one frame count as a single
    // toggle.
    if (mode_ == DebugMenuMode::Pages && IsOpen() && IsCancelPressed()) toggle = true;
    // Mode, page and cursors are left alone, so the menu reopens where it was closed. The open
    // state is read again below, so a menu opened now already takes navigation in this frame.
    if (toggle) SetOpen(!IsOpen());
    if (!IsOpen()) return;
    if (headerText.Get()) {
        const SaveFileManager* saves = GetWorld().FindFirst<SaveFileManager>(true);
        const std::string name = saves ? saves->PlayerName() : std::string();
        const AppRoot* app = AppRoot::Exists() ? AppRoot::Instance() : nullptr;
        // Index 1, English, stands in while there is no application root.
        const int language = app ? app->LanguageIndex : 1;
        std::string header = T("debug.header");
        // Name, store language and language code each fill the first placeholder still left, so
        // their order here must match the header text. Values without a placeholder are dropped.
        for (const std::string& v :
             {name, app ? app->SteamLanguage : std::string(),
              std::string(LanguageCode(static_cast<Language>(std::clamp(language, 0, kLanguages - 1))))}) {
            if (auto at = header.find("{}"); at != std::string::npos) header.replace(at, 2, v);
        }
        // The player's name is shown as it is, never read as markup.
        headerText.Get()->literal = true;
        SetText(headerText.Get(), header);
    }
    // The mode is read after the toggle but before navigation, so a change of level made in this
    // frame is first navigated in the next one.
    const bool handled = mode_ == DebugMenuMode::Pages ? NavigatePages() : NavigateItems();
    if (handled) RefreshAll();
}

namespace {

// Gives 1 for down, towards later rows, and -1 for up, on the first press and on each repeat.
// Either action of a pair will do; down is tested first and wins when both directions are active.
int Vertical(const PlayerInputState& p) {
    auto active = [&](int a, int b) {
        return p.IsPressed(a) || p.IsRepeated(a) || p.IsPressed(b) || p.IsRepeated(b);
    };
    if (active(1, 9)) return 1;
    if (active(0, 8)) return -1;
    return 0;
}

// Works like Vertical, with 1 for right and -1 for left; right wins when both are active.
int Horizontal(const PlayerInputState& p) {
    auto active = [&](int a, int b) {
        return p.IsPressed(a) || p.IsRepeated(a) || p.IsPressed(b) || p.IsRepeated(b);
    };
    if (active(3, 11)) return 1;
    if (active(2, 10)) return -1;
    return 0;
}

}  // namespace

// Moves over a grid filled row by row, in which page index = row * columns + column and the last
// row may be short. Returns true when something changed that needs a redraw.
bool DebugMenu::NavigatePages() {
    const PlayerInputState* p = GetPlayerInput();
    // The column count comes from a public field and is divided by below, so zero must be refused
    // here.
    if (!p || pageColumns <= 0) return false;
    const int C = pageColumns;
    const int v = Vertical(*p), h = Horizontal(*p);
    if (v == 0 && h == 0) {
        if (!IsConfirmPressed()) return false;
        mode_ = DebugMenuMode::Items;
        return true;
    }
    const int N = static_cast<int>(pages_.size());
    // Rounds up so that a short last row counts: 10 pages in 4 columns make 3 rows.
    const int R = (N + C - 1) / C;
    int row = selectedPage_ / C, col = selectedPage_ % C;
    // The number of pages in the current row, which is 2 in the last row of that example. Left and
    // right wrap within this width, not within the full column count.
    const int W = std::min(C, N - row * C);
    if (C > 1 && W > 1) {
        if (h > 0) col = (col + h) % W;
        if (h < 0) col = (W + col + h) % W;
    }
    if (R > 1) {
        // Going down is not wrapped here; a row past the end fails the test below and is wrapped
        // there. Going up wraps at once, from row 0 to the last row.
        if (v > 0) row = row + 1;
        if (v < 0) row = (row + R - 1) % R;
    }
    // With 10 pages in 4 columns, down from page 7 aims at 11, which does not exist, and lands on
    // page 3. Up from page 3 also aims at 11 and lands on page 7, in the last full row.
    if (row * C + col < N) {
        selectedPage_ = row * C + col;
    } else {
        // Past the last page: wrap to the top going down, to the last full row going up, and keep the
        // column inside the pages.
        row = v > 0 ? 0 : std::max(0, R - 2);
        if (h > 0) col = 0;
        selectedPage_ = std::clamp(row * C + col, 0, N - 1);
    }
    // Read after the move, so a confirm in the same frame opens the page just reached.
    if (IsConfirmPressed()) mode_ = DebugMenuMode::Items;
    return true;
}

bool DebugMenu::NavigateItems() {
    const PlayerInputState* p = GetPlayerInput();
    if (!p) return false;
    // Cancel comes first and ends the frame, so leaving the page cannot also move the cursor or
    // change a value.
    if (IsCancelPressed()) {
        mode_ = DebugMenuMode::Pages;
        return true;
    }
    bool handled = false;
    const int L = static_cast<int>(pages_[static_cast<size_t>(selectedPage_)].Entries.size());
    const int v = Vertical(*p);
    // Each page has its own cursor, and the reference writes to it directly, so ChangeValue below
    // already acts on the row just reached.
    int& cursor = itemCursor_[static_cast<size_t>(selectedPage_)];
    if (L > 0 && v != 0) {
        // Going up adds L - 1 instead of subtracting 1, which keeps the sum from going negative:
        // with 5 items, up from 0 gives 4.
        cursor = (cursor + (v > 0 ? 1 : L - 1)) % L;
        handled = true;
    }
    int delta = Horizontal(*p);
    // The shoulders override a step of one made in the same frame; the right shoulder is tested
    // last and wins over the left.
    if (p->IsPressed(kBitLeftShoulder) || p->IsRepeated(kBitLeftShoulder)) delta = -10;
    if (p->IsPressed(kBitRightShoulder) || p->IsRepeated(kBitRightShoulder)) delta = 10;
    if (delta != 0) {
        ChangeValue(delta);
        handled = true;
    }
    // A separate test, not an else: a step and a confirm in one frame first change the value and
    // then act on the new one.
    if (IsConfirmPressed()) {
        ChangeValue(0);
        handled = true;
    }
    return handled;
}

// Out-of-range arguments are clamped, and a page without items gets cursor 0. Only the state is
// set here; the rows show it after the next RefreshAll.
void DebugMenu::SetSelection(int page, int item, DebugMenuMode mode) {
    selectedPage_ = std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
    const int n = static_cast<int>(pages_[static_cast<size_t>(selectedPage_)].Entries.size());
    itemCursor_[static_cast<size_t>(selectedPage_)] = std::clamp(item, 0, std::max(0, n - 1));
    mode_ = mode;
}

// Carries out the selected item. For items with a value to choose, a step changes the choice and a
// confirm applies it; toggles and several plain commands do not look at delta and so react to left
// and right as well. Services may be absent, so a case that uses one of the pointers below tests
// it first.
void DebugMenu::ChangeValue(int delta) {
    auto& entries = pages_[static_cast<size_t>(selectedPage_)].Entries;
    const int cursor = itemCursor_[static_cast<size_t>(selectedPage_)];
    if (cursor < 0 || cursor >= static_cast<int>(entries.size())) return;
    DebugMenuEntry& e = entries[static_cast<size_t>(cursor)];
    SaveData* save = Save();
    DebugOverlay* overlay = DebugOverlay::Exists() ? DebugOverlay::Instance() : nullptr;
    AppRoot* app = AppRoot::Exists() ? AppRoot::Instance() : nullptr;
    AchievementService* achievements = app ? app->Achievements() : nullptr;
    const SoundLibrary* library = Library();
    const int sounds = LibrarySize();
    // Used as an index into the per-world arrays below, hence the clamp.
    const int world = std::clamp(e.Param, 0, kWorldSlots - 1);
    switch (e.Kind) {
        case K::StageJump:
            // Also protects the modulo below from a count of zero.
            if (e.Count <= 0) break;
            if (delta != 0) {
                e.Current += delta;
                // Unlike Cycle, going past the end carries the excess over: with 12 stages, 10
                // plus 10 gives 8. Below zero it lands on the last stage whatever the step was.
                e.Current = e.Current < 0 ? e.Count - 1 : e.Current % e.Count;
            } else {
                SetOpen(false);
                // Current counts from 0, while JumpToStage takes numbers from 1.
                JumpToStage(e.Param, e.Current + 1);
            }
            break;
        case K::FpsDisplay:
            if (overlay) overlay->SetFpsShown(!overlay->fpsShown);
            break;
        case K::TimingDisplay:
            if (overlay) overlay->SetTimingShown(!overlay->timingShown);
            break;
        case K::OverlayPage:
            // The overlay gets the raw delta, including 0 from a confirm and 10 or -10 from the
            // shoulders.
            if (overlay) overlay->CyclePage(delta);
            break;
        case K::Language:
            // Over the four languages the game has texts in.
            if (app && delta != 0) {
                int next = app->LanguageIndex + delta;
                next = next < 0 ? kLanguages - 1 : next % kLanguages;
                app->SetLanguage(next);
                // The refresh follows SetLanguage, so that texts already in the scenes are read in
                // the new language.
                std::vector<LocalizedText*> texts;
                for (const auto& scene : GetWorld().Scenes())
                    for (const auto& r : scene->Roots())
                        r->GetComponentsInChildren<LocalizedText>(texts, true);
                for (LocalizedText* t : texts) t->Refresh();
            }
            break;
        case K::UnlockIcon:
        case K::LockIcon:
            if (delta != 0) {
                // The unlock and lock rows share this id, so stepping on one row moves the other
                // too.
                iconId_ = Cycle(iconId_, delta, 1, kIcons);
            } else if (save) {
                const bool unlock = e.Kind == K::UnlockIcon;
                unlock ? save->UnlockIcon(iconId_) : save->LockIcon(iconId_);
                // The new mark goes along with the unlock: locking an icon also clears it.
                save->SetIconNew(iconId_, unlock);
            }
            break;
        case K::UnlockFirstWord:
        case K::LockFirstWord:
            if (delta != 0) {
                firstWordId_ = Cycle(firstWordId_, delta, 1, kWords);
            } else if (save) {
                const bool unlock = e.Kind == K::UnlockFirstWord;
                unlock ? save->UnlockTitleFirstWord(firstWordId_) : save->LockTitleFirstWord(firstWordId_);
                save->SetTitleFirstWordNew(firstWordId_, unlock);
            }
            break;
        case K::UnlockSecondWord:
        case K::LockSecondWord:
            if (delta != 0) {
                secondWordId_ = Cycle(secondWordId_, delta, 1, kWords);
            } else if (save) {
                const bool unlock = e.Kind == K::UnlockSecondWord;
                unlock ? save->UnlockTitleSecondWord(secondWordId_)
                       : save->LockTitleSecondWord(secondWordId_);
                save->SetTitleSecondWordNew(secondWordId_, unlock);
            }
            break;
        case K::UnlockAllIcons:
            // The save is tested in the loop condition, so without one the loop simply does not
            // run.
            for (int id = 1; save && id <= kIcons; ++id) {
                save->UnlockIcon(id);
                save->SetIconNew(id, true);
            }
            break;
        case K::UnlockAllFirstWords:
            for (int id = 1; save && id <= kWords; ++id) {
                save->UnlockTitleFirstWord(id);
                save->SetTitleFirstWordNew(id, true);
            }
            break;
        case K::UnlockAllSecondWords:
            for (int id = 1; save && id <= kWords; ++id) {
                save->UnlockTitleSecondWord(id);
                save->SetTitleSecondWordNew(id, true);
            }
            break;
        case K::OpenAllAndReturn:
            // Runs on a step as well as on a confirm. The scene change is requested even when
            // there is no save to set the flags in.
            SetOpen(false);
            if (save)
                for (int bit : {0, 3, 1, 2}) save->SetFeatureFlag(bit, true);
            if (ScenePrefabLoader* loader = app ? app->FirstLoader() : nullptr)
                loader->RequestScene(SceneId::MainMenu);
            break;
        case K::SoundTest:
        case K::MusicTest: {
            // One case serves both rows; the reference picks which of the two separate positions
            // is moved.
            int& index = e.Kind == K::SoundTest ? soundIndex_ : musicIndex_;
            // An empty library would make the upper bound -1, and a step down would then store -1
            // as the index.
            if (sounds <= 0) break;
            if (delta != 0) {
                index = Cycle(index, delta, 0, sounds - 1);
            } else if (library) {
                const std::string& name = library->Entries()[static_cast<size_t>(index)].name;
                e.Kind == K::SoundTest ? GameManager::PlaySfx(name) : (void)GameManager::PlayMusic(name, 0);
            }
            break;
        }
        case K::StopSounds:
            GameManager::StopAllSfx();
            break;
        case K::StopMusic:
            GameManager::StopAllMusic();
            break;
        case K::WorldCleared:
            // A step flips only the menu's own copy; the save is written on confirm. The row shows
            // this copy, which may differ from what the save holds.
            if (delta != 0)
                worldCleared_[static_cast<size_t>(world)] = !worldCleared_[static_cast<size_t>(world)];
            else if (save)
                save->SetWorldCleared(world, worldCleared_[static_cast<size_t>(world)]);
            break;
        case K::WorldRating:
            if (delta != 0) {
                int& r = worldRating_[static_cast<size_t>(world)];
                r += delta;
                // Ratings run from 0 to 3: a step up from 3 gives 0, and any step below 0 gives 3.
                r = r < 0 ? 3 : r % 4;
            } else if (save) {
                save->SetWorldMedalRatings(world, worldRating_[static_cast<size_t>(world)]);
            }
            break;
        case K::Points:
            if (save && delta != 0) {
                // A step is worth 100 points and a shoulder step 1000, written without a confirm.
                // The signed 64-bit sum can go below zero, which the next line needs to see: 50
                // less 100 is -50 and becomes 999,999,999, while 999,999,950 plus 100 becomes 50.
                const int64_t v = static_cast<int64_t>(save->Points) + 100LL * delta;
                save->SetPoints(v < 0 ? kPointsModulus - 1 : static_cast<uint32_t>(v % kPointsModulus));
                if (UiViewRoot* ui = GameServices::GetUiRoot(); ui && ui->Bound() && ui->Points())
                    ui->Points()->SetValue(GameManager::Instance()->GetPointsTotal());
            }
            break;
        case K::ProgressLevel:
            if (save && delta != 0) {
                const int64_t v = static_cast<int64_t>(save->ProgressLevel) + delta;
                // Stays within 0 to 999: 995 plus 10 gives 5, and 3 minus 10 gives 999.
                save->SetProgressLevel(v < 0 ? 999 : static_cast<uint32_t>(v % 1000));
                if (UiViewRoot* ui = GameServices::GetUiRoot(); ui && ui->Bound() && ui->Progress())
                    ui->Progress()->SetCount(GameManager::Instance()->GetBonusTotal());
            }
            break;
        case K::ExpireMonthlyBest:
            if (delta != 0) {
                runIndex_ = Cycle(runIndex_, delta, 0, kRuns - 1);
            } else if (save && runIndex_ < static_cast<int>(save->RunRecords.size())) {
                // Only the date of the monthly best is moved into the past; the rest of the record
                // stays.
                save->RunRecords[static_cast<size_t>(runIndex_)].MonthlyDate = LocalDateTime{2000, 1, 1};
            }
            break;
        case K::ExpireAllMonthlyBests:
            // Needs a confirm, so that a stray left or right on this row does not touch the
            // records.
            if (delta == 0 && save)
                for (int i = 0; i < kRuns && i < static_cast<int>(save->RunRecords.size()); ++i)
                    save->RunRecords[static_cast<size_t>(i)].MonthlyDate = LocalDateTime{2000, 1, 1};
            break;
        case K::StageTour:
            if (tour_.Started()) {
                tour_.Stop();
            } else {
                // The tour's ready callback is false while the menu is open, so the menu has to
                // close for the tour to go on. Stopping leaves the menu open.
                SetOpen(false);
                tour_.Start();
            }
            break;
        case K::AchievementUnlock:
        case K::AchievementClear:
            if (delta != 0)
                achievementId_ = Cycle(achievementId_, delta, 1, kAchievements);
            else if (achievements)
                e.Kind == K::AchievementUnlock ? achievements->Unlock(achievementId_)
                                               : achievements->Clear(achievementId_);
            break;
        case K::AchievementResetAll:
            // As this reaches the whole set of achievements, a step left or right is ignored and
            // only a confirm counts.
            if (delta == 0 && achievements) achievements->ResetAll();
            break;
        case K::StageCount:
            if (save && world < static_cast<int>(save->StageCounts.size())) {
                // Edits the save directly; a confirm adds 0 and writes the same count back. The
                // wrap to 0 to 999 keeps the value within the 16-bit field.
                int v = save->StageCounts[static_cast<size_t>(world)] + delta;
                v = v < 0 ? 999 : v % 1000;
                save->StageCounts[static_cast<size_t>(world)] = static_cast<int16_t>(v);
            }
            break;
    }
}

void DebugMenu::JumpToStage(int stageKind, int stageNumber) {
    if (!GameManager::Exists()) return;
    GameManager* gm = GameManager::Instance();
    // Kind and index are set before the scene is requested, so that they are in place when it
    // loads. Stage number 1 becomes index 0. Without a loader the selection still changes, but no
    // scene is requested.
    gm->CurrentKind = stageKind;
    gm->StageIndex = stageNumber - 1;
    if (ScenePrefabLoader* loader = AppRoot::Exists() ? AppRoot::Instance()->FirstLoader() : nullptr)
        loader->RequestScene(GameServices::SceneIdForStageKind(stageKind));
}

// Redraws everything from the state, so the input code only has to report that something changed,
// not what.
void DebugMenu::RefreshAll() {
    RefreshModeObjects();
    RefreshPageList();
    HighlightPageRow();
    RefreshItemList();
    HighlightItemRow();
    RefreshLabels();
    RefreshTitle();
    RefreshHint();
    RefreshOverlayDisplays();
}

void DebugMenu::RefreshModeObjects() {
    if (eng::GameObject* o = pageList.Get()) o->SetActive(mode_ == DebugMenuMode::Pages);
    if (eng::GameObject* o = itemList.Get()) o->SetActive(mode_ == DebugMenuMode::Items);
}

void DebugMenu::RefreshPageList() {
    // Runs over the rows rather than the pages, so that rows left over without a page are switched
    // off.
    for (size_t i = 0; i < pageRows.size(); ++i) {
        DebugMenuPageRowView* row = pageRows[i].Get();
        if (!row) continue;
        const bool used = i < pages_.size();
        row->Object().SetActive(used);
        if (used) SetText(row->title.Get(), T(pages_[i].Title));
    }
}

void DebugMenu::HighlightPageRow() {
    for (size_t i = 0; i < pageRows.size(); ++i) {
        DebugMenuPageRowView* row = pageRows[i].Get();
        eng::GameObject* image = row ? row->image.Get() : nullptr;
        if (auto* img = image ? image->GetComponent<eng::Image>() : nullptr)
            img->color = static_cast<int>(i) == selectedPage_ ? kSelectedColour : kRowColour;
    }
}

void DebugMenu::RefreshItemList() {
    const auto& entries = pages_[static_cast<size_t>(selectedPage_)].Entries;
    for (size_t i = 0; i < itemRows.size(); ++i) {
        DebugMenuRowView* row = itemRows[i].Get();
        if (!row) continue;
        const bool used = i < entries.size();
        row->Object().SetActive(used);
        if (!used) continue;
        SetText(row->label.Get(), T(entries[i].Label));
        // The second cell depends on the entry, so it is set again each time, as the same row
        // serves different pages.
        if (eng::GameObject* cell = row->secondCell.Get()) cell->SetActive(entries[i].HasLabel2);
    }
}

void DebugMenu::HighlightItemRow() {
    const int cursor = itemCursor_[static_cast<size_t>(selectedPage_)];
    for (size_t i = 0; i < itemRows.size(); ++i) {
        DebugMenuRowView* row = itemRows[i].Get();
        if (!row) continue;
        for (eng::Image* img : row->GetCellImages())
            if (img) img->color = static_cast<int>(i) == cursor ? kSelectedColour : kRowColour;
    }
}

// Returns the main value and puts the side text into `second`. Several kinds never assign
// `second`, which then keeps what the caller passed in, so the caller must give it a sensible
// start value.
std::string DebugMenu::ValueText(const DebugMenuEntry& e, std::string& second) const {
    const SaveData* save = Save();
    const DebugOverlay* overlay = DebugOverlay::Exists() ? DebugOverlay::Instance() : nullptr;
    const AppRoot* app = AppRoot::Exists() ? AppRoot::Instance() : nullptr;
    const size_t world = static_cast<size_t>(std::clamp(e.Param, 0, kWorldSlots - 1));
    const std::string label2 = T(e.Label2);
    auto number = [](int64_t n) { return fmt::format("{}", n); };
    switch (e.Kind) {
        case K::StageJump:
            second = label2;
            // Shown counting from 1, so index 0 of 12 reads "1 / 12"; a world without stages reads
            // "0 / 0".
            return fmt::format("{} / {}", e.Count > 0 ? e.Current + 1 : 0, e.Count);
        case K::FpsDisplay:
            return OnOff(overlay && overlay->fpsShown);
        case K::TimingDisplay:
            return OnOff(overlay && overlay->timingShown);
        case K::OverlayPage:
            return number(overlay ? overlay->page : 0);
        case K::Language: {
            const int index = app ? app->LanguageIndex : 1;
            // The name uses a clamped index so that its key exists for an odd setting, while the
            // number returned below is the index as it stands.
            second = T("debug.language." + std::to_string(std::clamp(index, 0, kLanguages - 1)));
            return number(index);
        }
        case K::UnlockIcon:
        case K::LockIcon:
            second = label2;
            return number(iconId_);
        case K::UnlockFirstWord:
        case K::LockFirstWord:
            second = label2;
            return number(firstWordId_);
        case K::UnlockSecondWord:
        case K::LockSecondWord:
            second = label2;
            return number(secondWordId_);
        case K::SoundTest:
        case K::MusicTest: {
            const int index = e.Kind == K::SoundTest ? soundIndex_ : musicIndex_;
            // With no library, or an index past its end, the side text stays as passed in and only
            // the number is shown.
            if (const SoundLibrary* lib = Library(); lib && index < static_cast<int>(lib->Entries().size())) {
                const SoundEntry& s = lib->Entries()[static_cast<size_t>(index)];
                second = s.name + " - " + s.clipKey;
            }
            return number(index);
        }
        case K::StopSounds:
        case K::StopMusic:
            second.clear();
            return {};
        case K::WorldCleared:
            second = label2;
            return OnOff(worldCleared_[world]);
        case K::WorldRating:
            second = label2;
            return fmt::format("{} / 3", worldRating_[world]);
        case K::Points:
            return number(save ? save->Points : 0);
        case K::ProgressLevel:
            return number(save ? save->ProgressLevel : 0);
        case K::ExpireMonthlyBest:
            // The run index counts from 0 but both the key and the number count from 1: index 0
            // reads the key "run.1.name".
            second = T(fmt::format("run.{}.name", runIndex_ + 1));
            return number(runIndex_ + 1);
        case K::ExpireAllMonthlyBests:
            second = label2;
            return {};
        case K::StageTour:
            return OnOff(tour_.Started());
        case K::AchievementUnlock:
        case K::AchievementClear:
            return number(achievementId_);
        case K::AchievementResetAll:
            return {};
        case K::StageCount:
            second = label2;
            return number(save && world < save->StageCounts.size() ? save->StageCounts[world] : 0);
        default:
            return {};
    }
}

void DebugMenu::RefreshLabels() {
    const auto& entries = pages_[static_cast<size_t>(selectedPage_)].Entries;
    for (size_t i = 0; i < itemRows.size() && i < entries.size(); ++i) {
        DebugMenuRowView* row = itemRows[i].Get();
        if (!row) continue;
        // Starts from the text the row already shows, because ValueText leaves it alone for some
        // kinds; an empty start would blank the cell for those.
        std::string second = row->second.Get() ? row->second.Get()->text : std::string();
        SetText(row->value.Get(), ValueText(entries[i], second));
        SetText(row->second.Get(), second);
    }
}

void DebugMenu::RefreshTitle() {
    // At the page level the title is emptied, as no page is open yet.
    SetText(titleText.Get(), mode_ == DebugMenuMode::Items
                                 ? T(pages_[static_cast<size_t>(selectedPage_)].Title)
                                 : std::string());
}

void DebugMenu::RefreshHint() {
    SetText(hintText.Get(), T(mode_ == DebugMenuMode::Pages ? "debug.hint.pages" : "debug.hint.items"));
}

void DebugMenu::RefreshOverlayDisplays() {
    if (!DebugOverlay::Exists()) return;
    DebugOverlay* overlay = DebugOverlay::Instance();
    // The flags live in the overlay, not in the menu. Handing them back through the setters that
    // the toggle rows use applies the stored choice again after each redraw.
    overlay->SetFpsShown(overlay->fpsShown);
    overlay->SetTimingShown(overlay->timingShown);
}

JIFFY_COMPONENT(DebugMenu)

}  // namespace jiffy
