/*
 * Checks the weighted pick, the building of a run's stage order from plans and pools, and the
 * cursor that walks it. Build and Start take the plan, the pools and a random source, which the
 * tests seed so that each run repeats exactly. Changing how many random numbers a pick uses, or
 * their order, breaks the exact order test even if the odds stay the same.
 */
#include <gtest/gtest.h>

#include <set>

#include "../LogCapture.h"
#include "core/data/RandomDrawSequence.h"
#include "engine/scene/Random.h"

namespace jiffy {
namespace {

constexpr StageKind kW = StageKind::Walkers;
constexpr StageKind kB = StageKind::Board;

struct Runs {
    DrawPlanTable plans;
    DrawPoolTable pools;
    Runs() {
        // Plan 1: two stages from pool 1, then two from pool 2, which shares two stages with pool 1.
        pools.items = {{1, {{kW, 1, 1}, {kW, 2, 1}, {kW, 3, 1}}},
                       {2, {{kW, 2, 5}, {kW, 3, 5}, {kB, 1, 1}, {kB, 2, 1}}},
                       {3, {{kB, 4, 0}, {kB, 5, 0}}}};
        // Plan 2 draws from pool 3, where the weights are all 0. Plan 3 asks pool 1 for five
        // stages although it holds three.
        plans.items = {{1, 1, 0, {{1, 2}, {2, 2}}}, {2, 2, 0, {{3, 1}}}, {3, 1, 0, {{1, 5}}}};
    }
};

TEST(RandomDrawSequenceTest, WeightedWalkSkipsWeightsOfZeroOrLess) {
    std::vector<DrawPoolEntry> entries = {{kW, 1, 3}, {kW, 2, 0}, {kW, 3, 1}};
    std::vector<const DrawPoolEntry*> c = {&entries[0], &entries[1], &entries[2]};
    // The weights 3, 0 and 1 add up to 4. Values 0 to 2 fall on the first entry, 3 passes over the
    // zero weight to the last, and 4 lies beyond the total and gives null.
    for (int x : {0, 1, 2}) EXPECT_EQ(RandomDrawSequence::EntryAt(c, x), &entries[0]) << x;
    EXPECT_EQ(RandomDrawSequence::EntryAt(c, 3), &entries[2]);
    EXPECT_EQ(RandomDrawSequence::EntryAt(c, 4), nullptr);
    eng::Random random(3);
    for (int i = 0; i < 200; ++i) EXPECT_NE(RandomDrawSequence::PickWeighted(c, random), &entries[1]);
    EXPECT_EQ(RandomDrawSequence::PickWeighted({}, random), nullptr);

    // A negative weight is never drawn and takes nothing from the entries after it.
    entries[1].weight = -3;
    // The set must equal both positive entries, so this also proves that the entry after the
    // negative weight can still be reached.
    std::set<const DrawPoolEntry*> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(RandomDrawSequence::PickWeighted(c, random));
    EXPECT_EQ(drawn, (std::set<const DrawPoolEntry*>{&entries[0], &entries[2]}));
}

TEST(RandomDrawSequenceTest, RunNeverDrawsAStageTwiceAcrossPools) {
    Runs runs;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::Random random(seed);
        auto picks = RandomDrawSequence::Build(1, runs.plans, runs.pools, random);
        ASSERT_EQ(picks.size(), 4u);
        std::set<std::pair<StageKind, int32_t>> seen;
        // A stage is identified by kind and number together, since walkers 1 and board 1 are
        // different stages. The insert fails on a repeat.
        for (const DrawPick& p : picks) EXPECT_TRUE(seen.insert({p.stageKind, p.stageNumber}).second) << seed;
        // The first two picks come from pool 1, which holds only walkers, so the plan's steps are
        // kept in order.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(picks[i].stageKind, kW);
    }
}

TEST(RandomDrawSequenceTest, SeededRunOrderIsExact) {
    Runs runs;
    eng::Random random(2024);
    RandomDrawSequence order;
    order.Start(1, runs.plans, runs.pools, random);
    std::vector<std::pair<StageKind, int32_t>> got;
    for (const DrawPick& p : order.picks) got.push_back({p.stageKind, p.stageNumber});
    // Seed 2024 draws 0 of 3 (walkers 1), 0 of 2 (walkers 2); then, walkers 2 being drawn, pool 2 offers
    // walkers 3 (5), board 1 (1), board 2 (1): 5 of 7 walks past walkers 3 to board 1; then 0 of 6.
    const std::vector<std::pair<StageKind, int32_t>> expected = {{kW, 1}, {kW, 2}, {kB, 1}, {kW, 3}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(order.planId, 1);
    EXPECT_EQ(order.cursor, 0);
}

TEST(RandomDrawSequenceTest, PoolsRunningDryGiveFewerPicks) {
    Runs runs;
    eng::Random random(5);
    EXPECT_TRUE(RandomDrawSequence::Build(2, runs.plans, runs.pools, random).empty());  // all weights 0
    EXPECT_EQ(RandomDrawSequence::Build(3, runs.plans, runs.pools, random).size(),
              3u);  // 5 asked, 3 distinct
    // Created after the builds above, so the one error counted belongs to the unknown plan 99.
    testing::LogCapture log;
    EXPECT_TRUE(RandomDrawSequence::Build(99, runs.plans, runs.pools, random).empty());
    EXPECT_EQ(log.Errors(), 1);
}

TEST(RandomDrawSequenceTest, CursorStopsAtTheEndAndReportsTheLastPick) {
    RandomDrawSequence order;
    EXPECT_TRUE(order.IsFinished());
    EXPECT_EQ(order.GetStageKind(), StageKind::None);  // an empty order answers, never crashes
    EXPECT_EQ(order.GetStageIndex(), 0);
    order.picks = {{kW, 4}, {kB, 2}};
    EXPECT_FALSE(order.IsFinished());
    order.Advance();
    order.Advance();
    // A third step on two picks leaves the cursor at 2, and the getters then keep answering with
    // the last pick. GetStageIndex gives the pick's stage number, 2, unchanged.
    order.Advance();
    EXPECT_EQ(order.cursor, 2);
    EXPECT_TRUE(order.IsFinished());
    EXPECT_EQ(order.GetStageKind(), kB);
    EXPECT_EQ(order.GetStageIndex(), 2);
}

}  // namespace
}  // namespace jiffy
