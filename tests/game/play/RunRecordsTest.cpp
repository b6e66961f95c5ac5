// A run timed by the clock and a run scored by points, each chosen on run select, played stage by
// stage by the recorded solutions to its results, and then found on the records screen that the
// results lead to: the player's row on this month's board of that run, with the result recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Player.h"
#include "engine/canvas/Text.h"
#include "steam/host/RecordsStore.h"
#include "ui/screens/records/RecordsUiController.h"
#include "ui/screens/records/RecordsView.h"

namespace jiffy::test {
namespace {

// The stages a run plays: the counts of its pools.
int StagesOfRun(int planId) {
    std::ifstream in(std::string(JIFFY_SOURCE_DIR) + "/content/tables/run_plans.json");
    const nlohmann::json plans = nlohmann::json::parse(in);
    for (const auto& plan : plans["entries"]) {
        if (plan["id"] != planId) continue;
        int n = 0;
        for (const auto& ref : plan["poolRefs"]) n += ref["count"].get<int>();
        return n;
    }
    return 0;
}

TEST(RunRecords, ATimedAndAPointsRunArePlayedToTheirResultsAndFoundOnTheBoard) {
    DataFolder data("run-records");
    TestCalendar calendar;
    Player p(data.path, calendar);
    // The walkers' and the course's runs are open once those worlds are cleared, and the runs item
    // of the main menu once any world is.
    p.Save().SetWorldCleared(ToInt(StageKind::Walkers), true);
    p.Save().SetWorldCleared(ToInt(StageKind::Course), true);
    p.Save().SetFeatureFlag(0, true);
    p.Save().SetFeatureFlag(3, true);

    struct Case {
        int plan;  // 0-based
        bool byPoints;
    };
    for (const Case c : {Case{0, false}, Case{9, true}}) {
        SCOPED_TRACE(fmt::format("run {}", c.plan + 1));
        ASSERT_TRUE(p.ToMainMenu()) << p.Error();
        ASSERT_TRUE(p.Choose(MainMenuItem::Runs)) << p.Error();
        ASSERT_TRUE(p.StartRun(c.plan)) << p.Error();
        int stages = 0;
        ASSERT_TRUE(p.FinishRun(stages)) << p.Error();
        EXPECT_EQ(stages, StagesOfRun(c.plan + 1));

        const RunRecord& record = *p.Save().GetRunRecord(c.plan + 1);
        EXPECT_EQ(record.Clears, 1);
        EXPECT_GT(record.MonthlyBest, 0);
        EXPECT_EQ(record.MonthlyBest, record.Best);
        if (!c.byPoints) {
            EXPECT_LT(record.MonthlyBest, 600 * 100) << "a few short stages take under ten minutes";
        }

        ASSERT_TRUE(p.RecordsBrowsing()) << p.Error();
        RecordsView& view = RecordsUiController::Instance()->View();
        for (int i = 0; i < RecordsView::kPlanCount && view.plan != c.plan; ++i) {
            p.Game().Tap("E");
            p.Game().Seconds(RecordsView::kSlideSeconds + 0.1f);
        }
        ASSERT_EQ(view.plan, c.plan);
        const auto& rows = RecordsUiController::Instance()->Store().TopEntries.at(c.plan + 1).Rows;
        ASSERT_EQ(rows.size(), 1u) << "the player's own row, the only one on this machine";
        EXPECT_EQ(rows[0].Score, record.MonthlyBest);
        EXPECT_EQ(rows[0].IsScore, c.byPoints ? 1 : 0);
        RecordEntryRow& row = view.Panel(0).Row(0);
        EXPECT_EQ(row.nameText.Get()->text, "tester");
        EXPECT_EQ(row.scoreText.Get()->text, RunSelectView::MonthlyText(p.Save(), c.plan, calendar.now));
        EXPECT_EQ(row.scoreText.Get()->text.find("pts") != std::string::npos, c.byPoints);
    }
    ASSERT_TRUE(p.ToMainMenu()) << p.Error();
}

}  // namespace
}  // namespace jiffy::test
