// The results screen opened in the whole game as the stage flow opens it: after a run its panel
// records the run and moves between its two choices only; after a course stage the amounts are
// shown with their units. Neither panel can be cancelled.
#include <gtest/gtest.h>

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "engine/canvas/Text.h"
#include "save/data/SaveData.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/StageClearScreenController.h"
#include "ui/views/MenuListViewA.h"
#include "ui/views/RecordsListView.h"

namespace jiffy::test {
namespace {

class ResultsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        rig = std::make_unique<GameRig>(data.path);
        ASSERT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::Title); }));
    }
    StageClearScreenController* Open() {
        GameServices::RequestScene(SceneId::Results);
        StageClearScreenController* screen = nullptr;
        rig->Until([&] { return (screen = rig->Find<StageClearScreenController>()) != nullptr; });
        return screen;
    }
    static GameManager& Gm() { return *GameManager::Get(); }
    static UiViewRoot& Ui() { return *GameManager::GetUiRoot(); }

    DataFolder data{"results-screen"};
    std::unique_ptr<GameRig> rig;
};

TEST_F(ResultsScreen, ARunIsRecordedAndItsPanelMovesBetweenItsTwoChoices) {
    GameManager& gm = Gm();
    gm.RunMode = 1;
    gm.RunOrder.planId = 1;
    gm.RunTime = 83.5f;
    gm.CurrentKind = 2;
    const uint32_t before = gm.GetPointsTotal();
    StageClearScreenController* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Whatever the run met is announced first; each message is closed.
    for (int i = 0; i < 20 && screen->RunState() != RunResultState::Choice; ++i) {
        rig->Seconds(0.7f);
        if (screen->RunState() == RunResultState::Messages) rig->Tap("Return");
    }
    ASSERT_EQ(screen->RunState(), RunResultState::Choice);

    MenuListViewA& panel = *Ui().RunResult();
    EXPECT_EQ(panel.Text("value"), "1:23.50");
    EXPECT_EQ(panel.Text("best"), "1:23.50");
    EXPECT_TRUE(panel.MonthlyBadgeShown() && panel.BestBadgeShown()) << "the plan's first finish";
    const SaveData& save = gm.GetSaveData();
    EXPECT_EQ(save.GetRunRecord(1)->Clears, 1);
    EXPECT_EQ(save.GetRunRecord(1)->Best, 8350);
    EXPECT_EQ(save.CounterC, 1);
    const DrawPlan* plan = GameManager::GetGameDatabase()->drawPlans.Get(1);
    ASSERT_NE(plan, nullptr);
    EXPECT_GE(gm.GetPointsTotal(), before + static_cast<uint32_t>(plan->rewardPoints));

    // Two choices: left and right only ever swap them, whichever way they wrap.
    EXPECT_EQ(panel.Cursor(), 1);
    for (const auto& [key, expected] :
         std::vector<std::pair<const char*, int>>{{"Left", 0}, {"Left", 1}, {"Right", 0}, {"Right", 1}}) {
        rig->Tap(key);
        EXPECT_EQ(panel.Cursor(), expected) << key;
    }
    rig->Tap("Escape");
    rig->Frames(2);
    EXPECT_FALSE(panel.decided) << "there is no cancel";
    rig->Tap("Return");
    EXPECT_TRUE(panel.decided);
    EXPECT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::RunSelect); }, 5));
}

TEST_F(ResultsScreen, ACourseStageShowsAmountsAndEarnsMedalsByThem) {
    GameManager& gm = Gm();
    gm.RunMode = 0;
    gm.CurrentKind = 4;
    gm.StageIndex = 0;
    gm.StageAmount = 250;
    const StageRecord* record = GameManager::GetGameDatabase()->GetStageRecord(StageKind::Course, 1);
    ASSERT_NE(record, nullptr);
    StageClearScreenController* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(rig->Until([&] { return screen->StageState() >= StageResultState::Messages; }, 10));
    RecordsListView& panel = *Ui().StageResult();
    const int medals = record->RatingByScore(250);
    EXPECT_EQ(screen->rating, medals);
    EXPECT_EQ(panel.ValueText(), "250 pcs");
    EXPECT_NE(panel.ThresholdText(0).find(std::to_string(record->threshold1)), std::string::npos);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.MedalShown(i), i < medals) << i;
    EXPECT_EQ(Gm().GetSaveData().GetMedalRating(4, 0), medals);
}

}  // namespace
}  // namespace jiffy::test
