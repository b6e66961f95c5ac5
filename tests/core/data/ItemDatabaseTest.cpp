#include <gtest/gtest.h>

#include "core/data/ItemDatabase.h"
#include "engine/scene/Random.h"

namespace jiffy {
namespace {

ItemDefinition Item(int32_t id, int32_t kind, int32_t tier, int32_t threshold = 1) {
    ItemDefinition i;
    i.id = id, i.kind = kind, i.tier = tier, i.threshold = threshold;
    return i;
}

TEST(ItemDatabaseTest, GoalsCompareTodaysCounters) {
    ItemDatabase db;
    db.items = {Item(0, 1, 0, 3), Item(1, 2, 0, 1), Item(2, 3, 0, 2), Item(3, 4, 0, 1), Item(4, 9, 0, 0)};
    DailyGoalState day;
    day.stagesCleared = 3;
    EXPECT_TRUE(db.IsUnlocked(0, day));
    day.stagesCleared = 2;
    EXPECT_FALSE(db.IsUnlocked(0, day));
    day.stagesTopRated = 1, day.runsFinished = 1, day.drawsMade = 1;
    EXPECT_TRUE(db.IsUnlocked(1, day));
    EXPECT_FALSE(db.IsUnlocked(2, day));
    EXPECT_TRUE(db.IsUnlocked(3, day));
    EXPECT_FALSE(db.IsUnlocked(4, day));   // unknown kind
    EXPECT_FALSE(db.IsUnlocked(17, day));  // no such item
}

TEST(ItemDatabaseTest, AllOtherGoalsNeedTheirNoticesAndSkipIdsTheSaveMadeUp) {
    ItemDatabase db;
    db.items = {Item(0, 1, 0), Item(1, 2, 1), Item(2, 5, 2)};
    DailyGoalState day;
    day.lineup = {0, 2, 1};
    day.noticeBits = 1u << 0;  // goal 0 announced, goal 1 not
    EXPECT_FALSE(db.IsUnlocked(2, day));
    day.noticeBits |= 1u << 1;
    EXPECT_TRUE(db.IsUnlocked(2, day));
    // A saved lineup may hold ids with no item, or out of the notice mask: they are skipped.
    day.lineup = {0, 25, -4, 1000, 1, 2};
    EXPECT_TRUE(db.AreOtherGoalsMet(day));
    day.lineup.clear();
    EXPECT_TRUE(db.AreOtherGoalsMet(day));
}

TEST(ItemDatabaseTest, LineupTakesOneGoalPerTierInTierOrder) {
    ItemDatabase db;
    db.items = {Item(5, 1, 3), Item(1, 1, 1), Item(2, 2, 1)};
    eng::Random random(7);
    std::vector<int32_t> lineup = db.BuildDailyLineup(random, true, true);
    ASSERT_EQ(lineup.size(), 2u);  // tier 1, nothing for tier 2, tier 3
    EXPECT_TRUE(lineup[0] == 1 || lineup[0] == 2);
    EXPECT_EQ(lineup[1], 5);

    EXPECT_TRUE(ItemDatabase().BuildDailyLineup(random, true, true).empty());
}

TEST(ItemDatabaseTest, LockedFeaturesKeepTheirGoalsOut) {
    ItemDatabase db;
    db.items = {Item(0, 3, 0), Item(1, 4, 1), Item(2, 1, 1)};
    eng::Random random(1);
    EXPECT_EQ(db.BuildDailyLineup(random, false, false), std::vector<int32_t>{2});  // tier 0 has runs only
    EXPECT_EQ(db.BuildDailyLineup(random, true, false), (std::vector<int32_t>{0, 2}));
}

TEST(ItemDatabaseTest, SeededLineupIsExact) {
    ItemDatabase db;
    db.items = {Item(0, 1, 0), Item(1, 2, 0), Item(2, 1, 0), Item(3, 4, 1), Item(4, 3, 1), Item(5, 5, 2)};
    eng::Random a(42), b(42);
    // The same seed gives the same lineups; draws of one day differ from each other.
    std::vector<std::vector<int32_t>> first, second;
    for (int i = 0; i < 4; ++i) first.push_back(db.BuildDailyLineup(a, true, true));
    for (int i = 0; i < 4; ++i) second.push_back(db.BuildDailyLineup(b, true, true));
    EXPECT_EQ(first, second);
    // Seed 42 draws positions (1, 1, 0), (1, 1, 0), (2, 1, 0), (2, 1, 0) among 3, 2 and 1 candidates.
    const std::vector<std::vector<int32_t>> expected = {{1, 4, 5}, {1, 4, 5}, {2, 4, 5}, {2, 4, 5}};
    EXPECT_EQ(first, expected);
}

}  // namespace
}  // namespace jiffy
