/*
 * Covers the medal and tier thresholds, the lookups that choose a table by stage kind, and the
 * loader's answer to a missing file. The tests work on small records and tables built in memory,
 * except the last, which reads the shipped content. Where log lines are counted, a LogCapture is
 * created before the calls it watches, so its place in the test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../LogCapture.h"
#include "core/data/GameDatabase.h"
#include "core/data/GameDatabaseLoader.h"

namespace jiffy {
namespace {

// For times, a lower value is better, so the thresholds fall from 60 to 30. Exactly 30 earns three
// medals and 30.01 only two. NaN compares false with every threshold, so it ends at 0.
TEST(GameDatabaseTest, TimeRatingIsInclusiveAndNaNEarnsNothing) {
    StageRecord r;
    r.threshold1 = 60, r.threshold2 = 45, r.threshold3 = 30;
    const std::pair<float, int> cases[] = {{30.0f, 3}, {30.01f, 2}, {45.0f, 2},
                                           {60.0f, 1}, {60.5f, 0},  {NAN, 0}};
    for (auto [time, medals] : cases) EXPECT_EQ(r.RatingByTime(time), medals) << time;
}

// The two comparisons differ at the limit: a score of 300 reaches threshold 300, but an amount of
// 50 stays in tier 0 and only 51 enters tier 1.
TEST(GameDatabaseTest, CourseRatingAndTierUseTheirOwnComparisons) {
    CourseStageRecord r;
    r.threshold1 = 100, r.threshold2 = 200, r.threshold3 = 300;
    r.tierThreshold1 = 50, r.tierThreshold2 = 100, r.tierThreshold3 = 150, r.tierThreshold4 = 200;
    EXPECT_EQ(r.RatingByScore(300), 3);
    EXPECT_EQ(r.RatingByScore(299), 2);
    EXPECT_EQ(r.RatingByScore(100), 1);
    EXPECT_EQ(r.RatingByScore(0), 0);
    const std::pair<int, int> tiers[] = {{50, 0}, {51, 1}, {150, 2}, {200, 3}, {201, 4}, {-5, 0}};
    for (auto [amount, tier] : tiers) EXPECT_EQ(r.GetTier(amount), tier) << amount;
}

TEST(GameDatabaseTest, PerKindLookupsPickTheKindsTableAndTheirOwnRule) {
    GameDatabase db;
    MedalThresholdsC walker;
    walker.id = 1, walker.pointsReward = 100, walker.bonusReward = 2, walker.requiredProgress = 4;
    walker.threshold1 = 60, walker.threshold2 = 45, walker.threshold3 = 30;
    db.walkerRecords.items = {walker};
    CourseStageRecord course;
    course.id = 1, course.threshold1 = 10, course.threshold2 = 20, course.threshold3 = 30;
    db.courseRecords.items = {course};
    db.stageCounts.items = {{StageKind::Walkers, 1}, {StageKind::Course, 1}};

    testing::LogCapture log;
    EXPECT_EQ(db.GetPointsReward(StageKind::Walkers, 1), 100);
    EXPECT_EQ(db.GetBonusReward(StageKind::Walkers, 1), 2);
    EXPECT_EQ(db.GetRequiredProgress(StageKind::Walkers, 1), 4);
    // A time of 44 is within 45 but not within 30, hence two medals.
    EXPECT_EQ(db.GetStageRating(StageKind::Walkers, 1, 44.0f, 999), 2);  // by time, the amount ignored
    // An amount of 25 reaches 20 but not 30. The time of 0 would be a perfect one if it were read.
    EXPECT_EQ(db.GetStageRating(StageKind::Course, 1, 0.0f, 25), 2);     // by amount
    EXPECT_EQ(db.CountOf(StageKind::Course), 1);
    EXPECT_EQ(db.CountOf(StageKind::Board), 0);
    // A kind outside 1 to 6 answers 0 without touching a table or logging.
    EXPECT_EQ(db.GetStageRating(StageKind::None, 1, 0.0f, 0), 0);
    EXPECT_EQ(db.GetRequiredProgress(StageKindOf(9), 1), 0);
    // Checked before the failing lookup below, so that the count of one error there belongs to
    // that lookup alone.
    EXPECT_FALSE(log.Any());
    // A stage the kind does not have is logged and counts as open.
    EXPECT_EQ(db.GetRequiredProgress(StageKind::Walkers, 2), 0);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_NE(log.Last().find("Walkers stage 2"), std::string::npos);
}

TEST(GameDatabaseTest, StageDefinitionsAreKeyedByWorldAndStage) {
    StageDefinitionTable defs;
    // The rows are not in key order, so Get may not depend on a sorted table. Swapping world and
    // stage asks for key 70002, which no row has.
    defs.items = {{10001, "a", 1}, {30002, "c", 2}, {20007, "b", 7}};
    EXPECT_EQ(StageDefinitionTable::MakeKey(2, 7), 20007);
    ASSERT_NE(defs.Get(2, 7), nullptr);
    EXPECT_EQ(defs.Get(2, 7)->nameKey, "b");
    EXPECT_EQ(defs.Get(7, 2), nullptr);
}

TEST(GameDatabaseTest, DuplicateStageCountNamesTheKind) {
    EntryTableAssetC counts;
    counts.items = {{StageKind::Board, 3}, {StageKind::Board, 9}};
    testing::LogCapture log;
    // The first row wins, so the count is 3 and not 9, and the duplicate is logged once.
    EXPECT_EQ(counts.Get(StageKind::Board)->count, 3);
    ASSERT_EQ(log.Errors(), 1);
    EXPECT_NE(log.Last().find("Board"), std::string::npos);
}

// The real content, with one file hidden: that file is reported once and the rest still loads.
TEST(GameDatabaseTest, MissingFileIsReportedAndTheRestLoads) {
    const std::filesystem::path root = std::filesystem::path(JIFFY_SOURCE_DIR) / "content";
    // Holds root by reference, so it may only be used while root is in scope.
    ContentReader read = [&root](const std::string& key) -> std::optional<std::string> {
        if (key == GameDataFiles::kItems) return std::nullopt;
        std::ifstream in(root / key, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    GameDatabase db;
    ContentErrors errors;
    EXPECT_FALSE(LoadGameDatabase(read, db, errors));
    // Comparing the whole list also shows that no other file failed.
    EXPECT_EQ(errors.All(), std::vector<std::string>{"tables/items.json: file not found"});
    EXPECT_TRUE(db.items.items.empty());
    EXPECT_FALSE(db.walkerRecords.items.empty());
    EXPECT_FALSE(db.stageDefinitions.items.empty());
}

}  // namespace
}  // namespace jiffy
