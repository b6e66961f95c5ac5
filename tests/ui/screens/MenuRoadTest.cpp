// The road from the title to a stage and back, walked by scripted play once per device, with what it
// leaves behind: the choices the screens remember, the stage's record (the keyboard walk also clears
// the stage), and the main menu's day bookkeeping, which reaches the save file with the next commit
// and is there when the game starts again. Also the reveals of stages that new progress opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DriveScript.h"
#include "Driver.h"
#include "core/LogCapture.h"
#include "core/app/GameManager.h"
#include "core/flow/GameRig.h"
#include "core/flow/SceneId.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "save/data/SaveData.h"
#include "stages/actors/AnimationQueue.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/MenuRoadViews.h"
#include "ui/screens/RevealPresenter.h"
#include "ui/screens/RevealQueue.h"
#include "ui/screens/StageSelectScreenController.h"
#include "ui/screens/StageSelectView.h"
#include "ui/screens/StageSlotParts.h"
#include "ui/screens/WorldSelectView.h"

namespace jiffy::test {
namespace {

const std::string kSource = JIFFY_SOURCE_DIR;

std::string ReadScript(const std::string& name) {
    std::ifstream in(kSource + "/tests/scripts/" + name + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a script on the rig's game; every `state` line it printed comes back parsed.
std::vector<nlohmann::json> Play(GameRig& rig, const std::string& script, std::string& error) {
    drive::ParseResult parsed = drive::ParseScript(script, "script");
    if (!parsed.error.empty()) {
        error = parsed.error;
        return {};
    }
    drive::DriverOptions options;
    options.solutionsFolder = kSource + "/tests/solutions";
    std::vector<nlohmann::json> states;
    drive::Driver driver(rig.Host(), options, [&](const std::string& line) {
        if (!line.empty() && line.front() == '{') states.push_back(nlohmann::json::parse(line));
    });
    if (!driver.Run(parsed.commands)) error = driver.Error();
    return states;
}

class MenuRoad : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuRoad, WalksToBoardStageOneAndBackAndTheDayReachesTheSave) {
    DataFolder data(std::string("menu-road-") + GetParam());
    std::vector<int32_t> lineup;
    {
        GameRig rig(data.path);
        jiffy::testing::LogCapture log;
        std::string error;
        const auto states = Play(rig, ReadScript(std::string("menu_road_") + GetParam()), error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(log.Errors(), 0) << (log.Any() ? log.Last() : "");
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[states.size() - 2]["scene"], static_cast<int>(SceneId::StageSelect))
            << "leaving the stage comes back to its grid";
        EXPECT_EQ(states.back()["scene"], static_cast<int>(SceneId::MainMenu));
        const bool played = std::string(GetParam()) == "keys";  // this walk also clears the stage
        if (played) {
            EXPECT_EQ(states.back()["progress"], 1);
            EXPECT_TRUE(MenuRoadViews::StageSelect()->IsSlotOpen(2))
                << "the progress of the clear opened stage 3, revealed on the way back";
        }
        if (std::string(GetParam()) == "mouse") {
            ASSERT_EQ(states.size(), 3u);
            EXPECT_EQ(states[0]["scene"], static_cast<int>(SceneId::StageSelect))
                << "a click on a locked stage does not start it";
        }

        // The carousel stayed on the board and the board's grid on its first stage.
        GameManager* gm = rig.Find<GameManager>();
        ASSERT_NE(gm, nullptr);
        UiViewRoot* ui = GameManager::GetUiRoot();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(MenuRoadViews::WorldSelect()->CurrentWorld(), static_cast<int>(StageKind::Board));
        // The carousel played the preview of the world it showed, and every world has one.
        const eng::VideoPlayer* preview = MenuRoadViews::WorldSelect()->PreviewPlayer();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->clip, WorldSelectView::PreviewClip(static_cast<int>(StageKind::Board)));
        EXPECT_TRUE(preview->IsPrepared());
        for (int world : GameManager::GetIdList())
            EXPECT_TRUE(std::filesystem::exists(std::string(JIFFY_SOURCE_DIR) + "/content/" +
                                                WorldSelectView::PreviewClip(world) + ".ogv"))
                << world;
        EXPECT_EQ(gm->CurrentKind, static_cast<int>(StageKind::Board));
        EXPECT_EQ(gm->StageIndex, 0);
        EXPECT_EQ(MenuRoadViews::StageSelect()->worlds.at(2).selected, 0);

        // The first visit of the day drew the day's goals and stamped the visit.
        const SaveData& save = gm->GetSaveData();
        EXPECT_EQ(save.LastVisitYear, 2026);
        EXPECT_EQ(save.LastVisitMonth, 3);
        EXPECT_EQ(save.LastVisitDay, 1);
        EXPECT_FALSE(save.DailyLineup.empty());
        lineup = save.DailyLineup;
        // The menus never commit: the next commit of another screen takes their changes along.
        GameManager::CommitSave();
        rig.Frames(2);
    }
    GameRig again(data.path);
    ASSERT_TRUE(again.Until([&] { return again.Scene() == static_cast<int>(SceneId::Title); }));
    const SaveData& loaded = again.Find<GameManager>()->GetSaveData();
    EXPECT_EQ(loaded.LastVisitYear, 2026);
    EXPECT_EQ(loaded.LastVisitDay, 1);
    EXPECT_EQ(loaded.DailyLineup, lineup);
    if (std::string(GetParam()) == "keys") {
        EXPECT_TRUE(loaded.GetLevelCleared(static_cast<int>(StageKind::Board), 0)) << "stage 1's record";
        EXPECT_EQ(loaded.ProgressLevel, 1u);
    }
}
INSTANTIATE_TEST_SUITE_P(Devices, MenuRoad, ::testing::Values("keys", "pad", "mouse"),
                         [](const auto& info) { return std::string(info.param); });

// Stages opened since the grid was last seen are revealed one after another on entry, then a message
// says so; the grid takes input only afterwards, with the new slots open.
TEST(StageReveals, NewProgressRevealsItsStagesInOrderThenTheMessage) {
    DataFolder data("menu-reveals");
    GameRig rig(data.path);
    std::string error;
    Play(rig, "until scene 4\nwait 1\n", error);
    ASSERT_EQ(error, "");
    GameManager* gm = rig.Find<GameManager>();
    StageSelectView* view = MenuRoadViews::StageSelect();
    // The board's stages 3, 4 and 5 need 1, 2 and 3: a total of 3 opens exactly those.
    gm->SetBonusTotal(3);
    gm->CurrentKind = static_cast<int>(StageKind::Board);
    GameServices::RequestScene(SceneId::StageSelect);
    ASSERT_TRUE(rig.Until([&] { return rig.Find<RevealQueue>() != nullptr; }, 10));
    std::vector<int> shown;
    ASSERT_TRUE(rig.Until(
        [&] {
            if (view->revealing && (shown.empty() || shown.back() != view->revealStage))
                shown.push_back(view->revealStage);
            return rig.Find<MessageWindow>() != nullptr;
        },
        10));
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5}));
    ASSERT_NE(view->Slot(4), nullptr);
    EXPECT_FALSE(view->Slot(4)->lock.Get()->ActiveSelf()) << "stage 5's lock is gone once revealed";
    auto* screen = rig.Find<StageSelectScreenController>();
    EXPECT_EQ(screen->State(), StageSelectState::Revealing) << "no input while the message is up";
    rig.Seconds(0.5);
    rig.Tap("Return");
    ASSERT_TRUE(rig.Until([&] { return screen->State() == StageSelectState::Browsing; }, 5));
    EXPECT_EQ(view->acknowledged[2], 3);
    EXPECT_FALSE(view->IsSlotOpen(5)) << "stage 6 needs 4";
}

TEST(StageReveals, ConfirmSkipsTheRestButNotTheMessage) {
    DataFolder data("menu-reveal-skip");
    GameRig rig(data.path);
    std::string error;
    Play(rig, "until scene 4\nwait 1\n", error);
    GameManager* gm = rig.Find<GameManager>();
    StageSelectView* view = MenuRoadViews::StageSelect();
    gm->SetBonusTotal(3);
    gm->CurrentKind = static_cast<int>(StageKind::Board);
    GameServices::RequestScene(SceneId::StageSelect);
    ASSERT_TRUE(rig.Until([&] { return view->revealing; }, 10));
    EXPECT_EQ(view->revealStage, 3);
    rig.Tap("Return");
    EXPECT_EQ(view->acknowledged[2], 3) << "a skip acknowledges the whole count at once";
    ASSERT_TRUE(rig.Until([&] { return rig.Find<MessageWindow>() != nullptr; }, 1));
    EXPECT_NE(view->revealStage, 4) << "the reveals still pending never play";
    StageSlotParts* five = view->Slot(4);
    ASSERT_NE(five, nullptr);
    EXPECT_FALSE(five->lock.Get()->ActiveSelf()) << "the skip redraws every slot open";
}

// The reveal mark is played by its own animator: it swells in from large, settles on the slot while the
// slot opens, and is gone with its presenter.
TEST(StageReveals, TheMarkPlaysItsRevealAnimation) {
    DataFolder data("menu-reveal-mark");
    GameRig rig(data.path);
    std::string error;
    Play(rig, "until scene 4\nwait 1\n", error);
    GameManager* gm = rig.Find<GameManager>();
    gm->SetBonusTotal(1);
    gm->CurrentKind = static_cast<int>(StageKind::Board);
    GameServices::RequestScene(SceneId::StageSelect);
    RevealPresenter* presenter = nullptr;
    ASSERT_TRUE(rig.Until([&] { return (presenter = rig.Find<RevealPresenter>()) != nullptr; }, 10));
    rig.Frames(2);
    AnimationQueue* mark = presenter->RevealAnimation();
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->GetAnimator(), nullptr);
    EXPECT_TRUE(mark->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName(RevealPresenter::kRevealState));
    const float early = mark->Object().GetTransform().LocalScale().x;
    EXPECT_GT(early, 1.2f) << "it starts large";
    rig.Seconds(0.4f);
    EXPECT_NEAR(mark->Object().GetTransform().LocalScale().x, 1.0f, 0.05f) << "and settles on the slot";
    auto* group = mark->Object().GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0.9f);
    eng::Handle<eng::GameObject> object = &mark->Object();
    ASSERT_TRUE(rig.Until([&] { return rig.Find<RevealPresenter>() == nullptr; }, 2));
    EXPECT_FALSE(object) << "the mark goes with its presenter";
}

// The day's bookkeeping follows the calendar: a second visit on the same day keeps the day's counters
// and goals, the first visit of the next day clears the counters, draws the goals anew and stamps it.
TEST(MenuRoadDay, TheNextDayResetsTheDaysCountersAndGoalsAndTheSameDayKeepsThem) {
    DataFolder data("menu-road-day");
    const auto visit = [&](int day, int hour, const std::function<void(SaveData&)>& check) {
        GameRig rig(data.path, "english", [=] { return CalendarReading{{2026, 3, day, hour, 0, 0}, 250}; });
        std::string error;
        Play(rig, "until scene 4\nwait 1\npress Return\nuntil scene 5\nwait 1.5\n", error);
        ASSERT_EQ(error, "");
        SaveData& save = rig.Find<GameManager>()->GetSaveData();
        check(save);
        GameManager::CommitSave();
        rig.Frames(2);
    };
    std::vector<int32_t> lineup;
    visit(1, 9, [&](SaveData& save) {
        EXPECT_EQ(save.LastVisitDay, 1);
        ASSERT_FALSE(save.DailyLineup.empty());
        lineup = save.DailyLineup;
        save.CounterA = 7;
        save.DrawCount = 2;
    });
    visit(1, 21, [&](SaveData& save) {
        EXPECT_EQ(save.CounterA, 7) << "the same day keeps its counters";
        EXPECT_EQ(save.DrawCount, 2);
        EXPECT_EQ(save.DailyLineup, lineup);
        EXPECT_EQ(save.LastVisitHour, 9) << "only a new day is stamped";
    });
    visit(2, 8, [&](SaveData& save) {
        EXPECT_EQ(save.LastVisitDay, 2);
        EXPECT_EQ(save.LastVisitHour, 8);
        EXPECT_EQ(save.CounterA, 0) << "a new day starts its counters again";
        EXPECT_EQ(save.DrawCount, 0) << "and the first draw of the day has its own price again";
        EXPECT_FALSE(save.DailyLineup.empty());
    });
}

}  // namespace
}  // namespace jiffy::test
