// The debug menu in the whole game, played with a pad as a developer would: the chord opens it and
// holds time, and its entries change progress, grant and clear an achievement, play a sound and jump
// to a stage.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DriveScript.h"
#include "Driver.h"
#include "core/LogCapture.h"
#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageKind.h"
#include "core/flow/GameRig.h"
#include "debug/menu/DebugMenu.h"
#include "save/data/SaveData.h"
#include "steam/host/AchievementService.h"

namespace jiffy::test {
namespace {

class DebugMenuGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = std::make_unique<DataFolder>("debug-menu");
        rig_ = std::make_unique<GameRig>(data_->path);
        // Each test may run alone (as the test runner runs them): the menu is there once the game is up.
        rig_->Until([] { return rig_->Find<DebugMenu>() != nullptr; });
    }
    static void TearDownTestSuite() {
        rig_.reset();
        data_.reset();
    }

    static void Play(const std::string& script) {
        drive::ParseResult parsed = drive::ParseScript(script, "script");
        ASSERT_EQ(parsed.error, "");
        drive::DriverOptions options;
        drive::Driver driver(rig_->Host(), options, [](const std::string&) {});
        EXPECT_TRUE(driver.Run(parsed.commands)) << driver.Error();
    }
    // Presses pad buttons one after another at a person's pace.
    static void Presses(const std::string& buttons) {
        std::string script;
        size_t at = 0;
        while (at < buttons.size()) {
            size_t end = buttons.find(' ', at);
            if (end == std::string::npos) end = buttons.size();
            script += "press pad." + buttons.substr(at, end - at) + "\nwait 0.2\n";
            at = end + 1;
        }
        Play(script);
    }
    // The menu of a game booted to the title (each case may run in a process of its own).
    static DebugMenu& Menu() {
        if (!rig_->Find<DebugMenu>()) Play("until scene 4\n");
        DebugMenu* menu = rig_->Find<DebugMenu>();
        if (!menu) throw std::runtime_error("the overlay spawned no debug menu");
        return *menu;
    }

    static std::unique_ptr<DataFolder> data_;
    static std::unique_ptr<GameRig> rig_;
};
std::unique_ptr<DataFolder> DebugMenuGame::data_;
std::unique_ptr<GameRig> DebugMenuGame::rig_;

TEST_F(DebugMenuGame, ThePadChordOpensItAndItsEntriesDoWhatTheySay) {
    Play(
        "until scene 4\nwait 0.5\nhold pad.rightstick\nwait 0.1\npress pad.select\nwait 0.1\nrelease "
        "pad.rightstick\nwait 0.2\n");
    ASSERT_NE(rig_->Find<DebugMenu>(), nullptr);
    ASSERT_TRUE(Menu().IsOpen());
    EXPECT_EQ(rig_->World().GetTime().timeScale, 0) << "time stands while the menu is open";

    // Progress: page 0, the points row (+100, then +1,000 with the right shoulder) and the bonus row.
    SaveData& save = GameManager::Instance()->GetSaveData();
    const uint32_t points = save.Points, progress = save.ProgressLevel;
    Presses("south down down down down right rb down right");
    EXPECT_EQ(save.Points, points + 1100);
    EXPECT_EQ(save.ProgressLevel, progress + 1);

    // Achievements: page 9, grant number 1, then clear it.
    AchievementService* achievements = AppRoot::Instance()->Achievements();
    ASSERT_NE(achievements, nullptr);
    Presses("east right down down down down south south");
    EXPECT_EQ(Menu().SelectedPage(), 9);
    EXPECT_TRUE(achievements->IsAchieved(1));
    Presses("down south");
    EXPECT_FALSE(achievements->IsAchieved(1));

    // Sound test: page 4, the first sound of the library.
    Presses("east up up left south south");
    EXPECT_EQ(Menu().SelectedPage(), 4);
    EXPECT_EQ(Menu().Mode(), DebugMenuMode::Items);

    // Stage jump: page 5, the board's row, stage 3; the menu closes and time runs again.
    Presses("east right south down right right south");
    EXPECT_FALSE(Menu().IsOpen());
    Play("until scene 17\nwait 0.5\n");
    EXPECT_EQ(GameManager::Instance()->CurrentKind, 2);
    EXPECT_EQ(GameManager::Instance()->StageIndex, 2);
    EXPECT_EQ(rig_->World().GetTime().timeScale, 1);
}

TEST_F(DebugMenuGame, TheLanguageEntryCyclesOverTheFourLanguages) {
    DebugMenu& menu = Menu();
    AppRoot* app = AppRoot::Instance();
    menu.SetSelection(0, 2, DebugMenuMode::Items);
    const int first = app->LanguageIndex;
    for (int step = 1; step <= 8; ++step) {
        menu.ChangeValue(1);
        EXPECT_EQ(app->LanguageIndex, (first + step) % 4);
    }
    app->SetLanguage(0);
    menu.ChangeValue(-1);
    EXPECT_EQ(app->LanguageIndex, 3);
    app->SetLanguage(first);
}

TEST_F(DebugMenuGame, StageJumpsCountToEachWorldsRealNumberOfStages) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    for (const DebugMenuEntry& e : Menu().Pages()[5].Entries)
        EXPECT_EQ(e.Count, db->CountOf(static_cast<StageKind>(e.Param))) << "world " << e.Param;
}

}  // namespace
}  // namespace jiffy::test

namespace jiffy::test {
namespace {

// The stage tour loads every stage of the five worlds in turn; none of them logs an error on the way.
TEST(DebugStageTourGame, VisitsEveryStageOfTheFiveWorldsWithNoErrorLogged) {
    DataFolder data("debug-tour");
    GameRig rig(data.path);
    ASSERT_TRUE(rig.Until([&] { return rig.Find<DebugMenu>() && rig.Scene() == 4; }));
    DebugMenu& menu = *rig.Find<DebugMenu>();
    const size_t stages = menu.Tour().Stages().size();
    const GameDatabase* db = GameManager::GetGameDatabase();
    size_t expected = 0;
    for (int world : GameManager::GetIdList())
        expected += static_cast<size_t>(db->CountOf(StageKindOf(world)));
    ASSERT_EQ(stages, expected);
    jiffy::testing::LogCapture log;
    menu.Tour().Start();
    std::vector<std::pair<int, int>> seen;
    // Each jump comes 1.5 s after the last; a little more for the first stage scene to load.
    rig.Until(
        [&] {
            GameManager* gm = GameManager::Instance();
            if (seen.empty() || seen.back() != std::make_pair(gm->CurrentKind, gm->StageIndex + 1))
                seen.emplace_back(gm->CurrentKind, gm->StageIndex + 1);
            return menu.Tour().NextIndex() == 0 && seen.size() > stages;
        },
        static_cast<float>(stages) * 1.6f + 30);
    menu.Tour().Stop();
    EXPECT_GE(seen.size(), stages) << "the tour went round once";
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace jiffy::test
