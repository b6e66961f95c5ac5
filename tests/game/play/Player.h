#pragma once
// A player at the keyboard, for tests that play the whole game through its menus: every step presses
// keys as a person would, deciding what to press only from what the screen shows (the item under the
// cursor, whether a slot is open, which stage is running). Stages are played by their recorded
// solutions. A step that cannot go on returns false and says why in Error().
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "DriveScript.h"
#include "Driver.h"
#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageKind.h"
#include "core/flow/GameRig.h"
#include "core/flow/SceneId.h"
#include "core/flow/TitleScreenController.h"
#include "engine/canvas/Text.h"
#include "save/data/SaveData.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/MainMenuGridView.h"
#include "ui/screens/MainMenuScreenController.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/StageClearScreenController.h"
#include "ui/screens/StageSelectScreenController.h"
#include "ui/screens/StageSelectView.h"
#include "ui/screens/WorldSelectScreenController.h"
#include "ui/screens/WorldSelectView.h"
#include "ui/screens/records/RecordsScreenController.h"
#include "ui/screens/run_select/RunSelectScreenController.h"
#include "ui/screens/run_select/RunSelectView.h"
#include "ui/views/MenuListViewA.h"

namespace jiffy::test {

// The five worlds of the carousel, in its order.
inline constexpr StageKind kWorlds[] = {StageKind::Walkers, StageKind::Board, StageKind::Blocks,
                                        StageKind::Course, StageKind::Amounts};

// The calendar the game reads: a fixed day unless the test moves it.
struct TestCalendar {
    LocalDateTime now{2026, 3, 1, 12, 0, 0};
    std::function<CalendarReading()> Clock() {
        return [this] { return CalendarReading{now, 0}; };
    }
};

class Player {
public:
    Player(std::filesystem::path data, TestCalendar& calendar) : data_(std::move(data)), calendar_(calendar) {
        Boot();
    }

    GameRig& Game() { return *game_; }
    const std::string& Error() const { return error_; }
    SaveData& Save() { return GameManager::Instance()->GetSaveData(); }
    int Scene() { return game_->Scene(); }
    GameProbe Probe() { return jiffy::Probe(game_->World()); }

    // Leaves for the title by cancel, answers its quit question with yes and starts the program again
    // on the same data folder.
    bool Restart() {
        if (!ToTitle()) return false;
        game_->Tap("Escape");
        MessageWindow* w = nullptr;
        if (!Wait([&] { return (w = game_->Find<MessageWindow>()) != nullptr; }, 5, "the quit question"))
            return false;
        game_->Seconds(0.6f);
        for (int i = 0; i < 3 && MessageWindow::GetPopupCursor() != 0; ++i) game_->Tap("Up");
        game_->Tap("Return");
        if (!Wait([&] { return game_->Host().QuitRequested(); }, 10, "the program to quit")) return false;
        ++restarts_;
        game_.reset();
        Boot();
        return true;
    }
    int Restarts() const { return restarts_; }

    // From the title, or from any menu screen by cancel, to the main menu taking input, every notice
    // on the way closed.
    bool ToMainMenu() {
        for (int i = 0; i < 20; ++i) {
            if (Scene() == static_cast<int>(SceneId::MainMenu)) break;
            if (Scene() == static_cast<int>(SceneId::Title)) {
                if (!AtTitle()) return false;
                game_->Tap("Return");
                if (!Wait([&] { return Scene() == static_cast<int>(SceneId::MainMenu); }, 20,
                          "the main menu"))
                    return false;
                break;
            }
            if (!Cancel()) return false;
        }
        return Wait(
            [&] {
                auto* menu = game_->Find<MainMenuScreenController>();
                if (menu && menu->State() == MainMenuState::Browse) return true;
                CloseWindow();
                return false;
            },
            60, "the main menu to take input");
    }

    bool ToTitle() {
        if (Scene() != static_cast<int>(SceneId::Title)) {
            if (!ToMainMenu()) return false;
            game_->Tap("Escape");
            if (!Wait([&] { return Scene() == static_cast<int>(SceneId::Title); }, 20, "the title"))
                return false;
        }
        return AtTitle();
    }

    // On the main menu: the cursor walked to the item, confirmed, and its screen taking input.
    bool Choose(MainMenuItem item) {
        const glm::ivec2 home = MainMenuGridView::HomeCellOf(item);
        for (int i = 0; i < 12 && MainMenuGridView::SelectedItem() != item; ++i) {
            const glm::ivec2 at = MainMenuGridView::cursor;
            game_->Tap(at.y != home.y ? (at.y < home.y ? "Down" : "Up") : (at.x < home.x ? "Right" : "Left"));
            game_->Frames(6);
        }
        if (MainMenuGridView::SelectedItem() != item)
            return Fail(fmt::format("the main menu's cursor never reached item {}", static_cast<int>(item)));
        game_->Tap("Return");
        const SceneId scene = MainMenuScreenController::SceneOf(static_cast<int>(item));
        if (!Wait([&] { return Scene() == static_cast<int>(scene); }, 20,
                  fmt::format("scene {} from the main menu", static_cast<int>(scene))))
            return false;
        return true;
    }

    // From the main menu: the carousel turned to the world and confirmed, and its grid taking input
    // once every reveal has played.
    bool ChooseWorld(StageKind world) {
        if (Scene() != static_cast<int>(SceneId::WorldSelect) && !Choose(MainMenuItem::Worlds)) return false;
        WorldSelectView* view = MenuRoadViews::WorldSelect();
        if (!Wait(
                [&] {
                    auto* c = game_->Find<WorldSelectScreenController>();
                    return c && c->State() == WorldSelectState::Browsing;
                },
                20, "the carousel to take input"))
            return false;
        for (int i = 0; i < 10 && view->CurrentWorld() != ToInt(world); ++i) {
            game_->Tap("Right");
            game_->Seconds(WorldSelectView::kSlideSeconds + 0.1f);
        }
        if (view->CurrentWorld() != ToInt(world)) return Fail("the carousel never showed the world");
        game_->Tap("Return");
        if (!Wait([&] { return Scene() == static_cast<int>(SceneId::StageSelect); }, 20, "the stage grid"))
            return false;
        return GridBrowsing();
    }

    StageSelectView& Grid() { return *MenuRoadViews::StageSelect(); }
    int GridWorld() { return Grid().World(); }

    // On a grid: the cursor walked to the slot (0-based) and confirmed, the stage played by its
    // solution, the clear prompt and the results passed, and the grid taking input again.
    bool PlayStage(int slot) {
        if (!SelectSlot(slot)) return false;
        game_->Tap("Return");
        if (!PlaySolution()) return false;
        if (!Wait(
                [&] {
                    if (Scene() == static_cast<int>(SceneId::StageSelect)) return true;
                    if (Tick(20)) game_->Tap("Return");
                    return false;
                },
                120, "the results to lead back to the grid"))
            return false;
        return GridBrowsing();
    }

    // On a grid: the cursor on the slot. Steps go along the row first, then down the column, so that
    // every slot passed on the way comes before the target.
    bool SelectSlot(int slot) {
        StageSelectEntry* e = Grid().Entry();
        if (!e) return Fail("no grid on screen");
        const int columns = Grid().Cursor().columns;
        if (columns <= 0) return Fail("the grid takes no directional input");
        for (int i = 0; i < 40 && e->selected != slot; ++i) {
            const int row = e->selected / columns, column = e->selected % columns;
            const int wantRow = slot / columns, wantColumn = slot % columns;
            const char* key = column != wantColumn ? (column < wantColumn ? "Right" : "Left")
                                                   : (row < wantRow ? "Down" : "Up");
            game_->Tap(key);
            game_->Frames(4);
        }
        if (e->selected != slot)
            return Fail(fmt::format("the grid's cursor never reached slot {}", slot + 1));
        return true;
    }

    // In a stage that has given control: its solution played to the clear.
    bool PlaySolution() {
        if (!Wait([&] { return Probe().control && !Probe().cleared; }, 60, "the stage to give control"))
            return false;
        const GameProbe started = Probe();
        std::string error;
        Drive("solve\nuntil cleared\n", error);
        if (!error.empty())
            return Fail(fmt::format("stage {} of kind {}: {}", started.stage, started.kind, error));
        return true;
    }

    // On run select: the cursor walked to the plan (0-based) and confirmed.
    bool StartRun(int plan) {
        if (!Wait(
                [&] {
                    auto* c = game_->Find<RunSelectScreenController>();
                    return c && c->State() == RunSelectState::Browsing;
                },
                20, "run select to take input"))
            return false;
        for (int i = 0; i < 20 && RunSelectView::cursor != plan; ++i) {
            const int ahead =
                (plan - RunSelectView::cursor + RunSelectView::kPlanCount) % RunSelectView::kPlanCount;
            game_->Tap(ahead <= RunSelectView::kPlanCount / 2 ? "Down" : "Up");
            game_->Seconds(RunSelectView::kSlideSeconds + 0.1f);
        }
        if (RunSelectView::cursor != plan)
            return Fail(fmt::format("run select never showed run {}", plan + 1));
        game_->Tap("Return");
        return Wait([&] { return GameManager::Instance()->RunMode == 1; }, 10, "the run to start");
    }

    // In a run: every stage played by its solution, up to the results screen.
    bool PlayRunToResults(int& stages) {
        stages = 0;
        for (int i = 0; i < 64; ++i) {
            if (!Wait(
                    [&] {
                        const GameProbe p = Probe();
                        return Scene() == static_cast<int>(SceneId::Results) || (p.control && !p.cleared);
                    },
                    60, "the run's next stage or its results"))
                return false;
            if (Scene() == static_cast<int>(SceneId::Results)) return true;
            if (!PlaySolution()) return false;
            ++stages;
        }
        return Fail("the run never reached its results");
    }

    // In a run: every stage played by its solution, then the results passed with the records chosen.
    bool FinishRun(int& stages) {
        if (!PlayRunToResults(stages)) return false;
        // The results offer the records and the next run, the cursor on the next run: one step to the
        // records, then confirm. Until the choice is offered only message windows are answered, so
        // that no press meant for the pause lands on the choice.
        return Wait(
            [&] {
                if (Scene() == static_cast<int>(SceneId::Records)) return true;
                auto* results = game_->Find<StageClearScreenController>();
                if (!results || results->RunState() != RunResultState::Choice) {
                    CloseWindow();
                    return false;
                }
                if (!Tick(20)) return false;
                MenuListViewA* choice = GameManager::GetUiRoot()->RunResult();
                game_->Tap(choice && choice->Cursor() != static_cast<int>(RunResultChoice::Records)
                               ? "Left"
                               : "Return");
                return false;
            },
            120, "the run's results to lead to the records");
    }

    // The records screen taking input (an error window, if any, answered).
    RecordsScreenController* RecordsBrowsing() {
        RecordsScreenController* c = nullptr;
        Wait(
            [&] {
                c = game_->Find<RecordsScreenController>();
                if (c && c->State() == RecordsScreenState::Browse) return true;
                CloseWindow();
                return false;
            },
            60, "the records to take input");
        return c && c->State() == RecordsScreenState::Browse ? c : nullptr;
    }

    // Runs a script of scripted play on the game.
    void Drive(const std::string& script, std::string& error) {
        drive::ParseResult parsed = drive::ParseScript(script, "script");
        if (!parsed.error.empty()) {
            error = parsed.error;
            return;
        }
        drive::DriverOptions options;
        options.solutionsFolder = std::string(JIFFY_SOURCE_DIR) + "/tests/solutions";
        drive::Driver driver(game_->Host(), options, [](const std::string&) {});
        if (!driver.Run(parsed.commands)) error = driver.Error();
    }

    // Frames until `done` holds, at most `seconds` of simulated time; false with a message otherwise.
    bool Wait(const std::function<bool()>& done, float seconds, const std::string& what) {
        if (game_->Until(done, seconds)) return true;
        return Fail("waited in vain for " + what + fmt::format(" (scene {})", Scene()));
    }

    // The same, confirming every message window that opens on the way.
    bool WaitClosingMessages(const std::function<bool()>& done, float seconds, const std::string& what) {
        return Wait(
            [&] {
                if (done()) return true;
                CloseWindow();
                return false;
            },
            seconds, what);
    }

    bool Fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return false;
    }

    // True once every `frames` frames, for presses spaced as a person's would be.
    bool Tick(int frames) { return game_->World().GetTime().frameCount % frames == 0; }

private:
    void Boot() {
        // What a fresh program starts with: the screens' cursors live only as long as the program.
        MainMenuGridView::cursor = {0, 0};
        RunSelectView::cursor = 0;
        game_ = std::make_unique<GameRig>(data_, "english", calendar_.Clock());
        Wait([&] { return Scene() == static_cast<int>(SceneId::Title); }, 120, "the title");
    }

    bool AtTitle() {
        return Wait(
            [&] {
                auto* t = game_->Find<TitleScreenController>();
                return t && t->State() == TitleState::Waiting;
            },
            30, "the title to take input");
    }

    // Cancel on a menu screen (again now and then, while the screen still fades in), up to the next
    // screen.
    bool Cancel() {
        const int from = Scene();
        return Wait(
            [&] {
                if (Scene() != from) return true;
                if (!CloseWindow() && Tick(30)) game_->Tap("Escape");
                return false;
            },
            20, fmt::format("cancel to leave scene {}", from));
    }

    // Confirms an open message window now and then; true when one was open.
    bool CloseWindow() {
        MessageWindow* w = game_->Find<MessageWindow>();
        if (!w || w->done) return false;
        if (Tick(20)) game_->Tap("Return");
        return true;
    }

    // Waits on the grid through the reveals of newly opened stages (skipped by confirm) and the
    // message after them, until the grid takes input.
    bool GridBrowsing() {
        return Wait(
            [&] {
                auto* c = game_->Find<StageSelectScreenController>();
                if (!c) return false;
                if (c->State() == StageSelectState::Browsing) return true;
                if (c->State() == StageSelectState::Revealing && Tick(20)) game_->Tap("Return");
                return false;
            },
            60, "the grid to take input");
    }

    std::filesystem::path data_;
    TestCalendar& calendar_;
    std::unique_ptr<GameRig> game_;
    std::string error_;
    int restarts_ = 0;
};

}  // namespace jiffy::test
