/*
 * Tests IsConditionMet, and the table lookup on top of it, against saved progress and against the
 * counters of the stage just played. Each case fills a new Scene through its setup function, and
 * Met then hands the scene's fields over as the evaluation inputs. Conditions on saved progress
 * leave the stage kind at None, while in-stage conditions must match the stage played before their
 * counters count. The comments on single cases trace the numbers behind the expected answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/data/UnlockConditionTable.h"

namespace jiffy {
namespace {

// An in-memory save in which a test sets only what its case needs. Anything not set reads as 0,
// false or a default RunStanding.
struct FakeProgress : SavedProgress {
    std::map<StageKind, int32_t> clears;
    std::map<StageKind, bool> cleared, topRated;
    std::map<int32_t, RunStanding> runs;
    int32_t medals = 0;
    uint32_t cardChanges = 0, progress = 0, points = 0, spent = 0;

    // The const methods check count before at, because operator[] would insert a missing key and
    // cannot be called on a const map.
    int32_t StageClearCount(StageKind k) const override { return clears.count(k) ? clears.at(k) : 0; }
    bool IsWorldCleared(StageKind k) const override { return cleared.count(k) && cleared.at(k); }
    bool IsWorldTopRated(StageKind k) const override { return topRated.count(k) && topRated.at(k); }
    RunStanding GetRunRecord(int32_t id) const override {
        return runs.count(id) ? runs.at(id) : RunStanding{};
    }
    int32_t SumMedalRatings() const override { return medals; }
    uint32_t CardChanges() const override { return cardChanges; }
    uint32_t ProgressLevel() const override { return progress; }
    uint32_t Points() const override { return points; }
    // Points spent are kept apart from the current points, and the points earned condition adds
    // the two: 1500000000 held and 600000000 spent pass a threshold of 2000000000.
    uint32_t PointsSpent() const override { return spent; }
};

// The inputs of one evaluation, with a timed run plan 1 and a points run plan 2.
struct Scene {
    FakeProgress save;
    DrawPlanTable plans;
    StageCounters counters;
    StageKind kind = StageKind::None;
    int32_t stageIndex = 0;
    int32_t walkerVariant = 0;
    int32_t rating = 0;
    // The scoring value of a plan decides how a run's best is compared, so the conditions on a
    // best result need these rows. Neither plan has steps, as nothing is drawn here.
    Scene() { plans.items = {{1, 1, 0, {}}, {2, kScoringByPoints, 0, {}}}; }
    bool Met(const UnlockCondition& c) const {
        // The inputs are filled by position. Stage index, walker variant and rating are all
        // int32_t, so swapping two of them would still compile and give wrong answers.
        return IsConditionMet(c, {save, plans, kind, stageIndex, walkerVariant, rating, counters});
    }
    // The stage just played: kind and 1-based stage number.
    void Played(StageKind k, int32_t stage) { kind = k, stageIndex = stage - 1; }
};

// The id is fixed at 1, which the table test at the end relies on. Target means a stage kind for
// some condition kinds and a run plan id for others.
UnlockCondition Cond(int32_t kind, int32_t target, int32_t stage, int32_t threshold) {
    UnlockCondition c;
    c.id = 1, c.kind = kind, c.target = target, c.stage = stage, c.threshold = threshold;
    return c;
}

struct Case {
    const char* what;
    UnlockCondition condition;
    std::function<void(Scene&)> setup;
    bool met;
};

TEST(UnlockConditionTest, ConditionsOnSavedProgress) {
    // For the last totals, 4000000000 does not fit in an int32_t and would turn into -294967296,
    // which is below the threshold of -1. Turning -1 into unsigned would give 4294967295, which is
    // above the total. The comparison therefore has to keep both values intact.
    const Case cases[] = {
        {"clears reach", Cond(1, 2, 0, 3), [](Scene& s) { s.save.clears[StageKind::Board] = 3; }, true},
        {"clears short", Cond(1, 2, 0, 3), [](Scene& s) { s.save.clears[StageKind::Board] = 2; }, false},
        {"world cleared", Cond(2, 4, 0, 0), [](Scene& s) { s.save.cleared[StageKind::Course] = true; }, true},
        {"other world cleared", Cond(2, 4, 0, 0), [](Scene& s) { s.save.cleared[StageKind::Board] = true; },
         false},
        {"world top rated", Cond(3, 1, 0, 0), [](Scene& s) { s.save.topRated[StageKind::Walkers] = true; },
         true},
        {"run finished", Cond(4, 7, 0, 0),
         [](Scene& s) {
             s.save.runs[7] = {1, 0};
         },
         true},
        {"run never finished", Cond(4, 7, 0, 0), [](Scene&) {}, false},
        {"timed best in time", Cond(5, 1, 0, 90),
         [](Scene& s) {
             // A timed best is stored in hundredths of the threshold's unit, so a threshold of 90
             // allows up to 9000, and 9001 in the next case is too slow.
             s.save.runs[1] = {1, 9000};
         },
         true},
        {"timed best too slow", Cond(5, 1, 0, 90),
         [](Scene& s) {
             s.save.runs[1] = {1, 9001};
         },
         false},
        {"timed best without a clear", Cond(5, 1, 0, 90),
         [](Scene& s) {
             // The first field is the number of clears. With none, even a best of 100 does not
             // count.
             s.save.runs[1] = {0, 100};
         },
         false},
        {"points best reached", Cond(5, 2, 0, 500),
         [](Scene& s) {
             // Points are compared unscaled and the higher value is better, so exactly 500 meets
             // 500.
             s.save.runs[2] = {1, 500};
         },
         true},
        {"points best short", Cond(5, 2, 0, 500),
         [](Scene& s) {
             s.save.runs[2] = {1, 499};
         },
         false},
        {"best of a run with no plan", Cond(5, 9, 0, 90),
         [](Scene& s) {
             // A best of 1 would be well within 90, but without a plan there is no scoring rule to
             // judge it by, so the answer is false.
             s.save.runs[9] = {1, 1};
         },
         false},
        {"medal total", Cond(6, 0, 0, 10), [](Scene& s) { s.save.medals = 10; }, true},
        {"card changed", Cond(7, 0, 0, 0), [](Scene& s) { s.save.cardChanges = 1; }, true},
        {"card unchanged", Cond(7, 0, 0, 0), [](Scene&) {}, false},
        {"progress reached", Cond(8, 0, 0, 40), [](Scene& s) { s.save.progress = 40; }, true},
        {"points earned, uncapped sum", Cond(9, 0, 0, 2000000000),
         [](Scene& s) { s.save.points = 1500000000u, s.save.spent = 600000000u; }, true},
        {"points spent", Cond(10, 0, 0, 1000), [](Scene& s) { s.save.spent = 999; }, false},
        {"huge unsigned total meets a negative threshold", Cond(10, 0, 0, -1),
         [](Scene& s) { s.save.spent = 4000000000u; }, true},
        {"unknown kind", Cond(99, 0, 0, 0), [](Scene&) {}, false},
    };
    for (const Case& c : cases) {
        Scene s;
        c.setup(s);
        EXPECT_EQ(s.Met(c.condition), c.met) << c.what;
    }
}

TEST(UnlockConditionTest, InStageConditionsReadTheCountersOfTheirStageOnly) {
    // Builds a setup function that marks a stage as played and then fills its counters. The inner
    // lambda captures by copy because it runs later, when the arguments of this call are gone.
    auto played = [](StageKind k, int32_t stage, std::function<void(StageCounters&)> set) {
        return [=](Scene& s) {
            s.Played(k, stage);
            set(s.counters);
        };
    };
    using W = StageCounters;
    const StageKind kWalk = StageKind::Walkers, kBoard = StageKind::Board, kBlocks = StageKind::Blocks;
    const StageKind kCourse = StageKind::Course, kAmounts = StageKind::Amounts;
    // The second argument of Cond is the stage kind here: 1 Walkers, 2 Board, 3 Blocks, 4 Course,
    // 5 Amounts. Some conditions read a difference of counters: 5 partners less 3 lost keeps 2,
    // and 4 targets less 3 hits misses 1.
    const Case cases[] = {
        {"partners kept", Cond(11, 1, 3, 2),
         played(kWalk, 3, [](W& w) { w.partnerWalkers = 5, w.partnerWalkersLost = 3; }), true},
        {"partners kept, wrong variant", Cond(11, 1, 3, 2),
         [](Scene& s) {
             // Two partners with none lost would be enough, so it is the variant that fails the
             // case.
             s.Played(StageKind::Walkers, 3), s.walkerVariant = 1, s.counters.partnerWalkers = 2;
         },
         false},
        {"no tally missed", Cond(12, 1, 3, 0),
         played(kWalk, 3, [](W& w) { w.tallyTargets = 4, w.tallyHits = 4; }), true},
        {"one tally missed", Cond(12, 1, 3, 0),
         played(kWalk, 3, [](W& w) { w.tallyTargets = 4, w.tallyHits = 3; }), false},
        {"two tallies missed", Cond(12, 1, 3, 2),
         played(kWalk, 3, [](W& w) { w.tallyTargets = 5, w.tallyHits = 3; }), true},
        {"tally hits", Cond(13, 1, 3, 3), played(kWalk, 3, [](W& w) { w.tallyHits = 3; }), true},
        {"third hazard", Cond(16, 1, 3, 2),
         played(kWalk, 3,
                [](W& w) {
                    // Kind 16 reads index 2 of the contacts, which is 2 here and meets the
                    // threshold.
                    w.partnerContacts = {0, 0, 2, 0};
                }),
         true},
        {"fourth hazard", Cond(17, 1, 3, 2),
         played(kWalk, 3,
                [](W& w) {
                    // Kind 17 reads index 3, where 1 falls short of 2. The higher counts of the
                    // other hazards do not help.
                    w.partnerContacts = {2, 2, 2, 1};
                }),
         false},
        {"other stage of the kind", Cond(13, 1, 3, 3), played(kWalk, 2, [](W& w) { w.tallyHits = 3; }),
         false},
        {"other kind, same stage", Cond(13, 1, 3, 3), played(kBoard, 3, [](W& w) { w.tallyHits = 3; }),
         false},
        {"board power", Cond(21, 2, 1, 12), played(kBoard, 1, [](W& w) { w.boardFinalPower = 12; }), true},
        {"top colour 2 on container 1", Cond(33, 5, 1, 2),
         [](Scene& s) {
             // The threshold is a position counted from 1, so 2 means index 1, which holds colour
             // 2.
             s.Played(StageKind::Amounts, 1), s.rating = 3, s.counters.sortTopColours = {7, 2, 5};
         },
         true},
        {"top colour needs three medals", Cond(33, 5, 1, 2),
         [](Scene& s) {
             // The colours are the same as in the case before, so the rating of 2 alone makes the
             // difference.
             s.Played(StageKind::Amounts, 1), s.rating = 2, s.counters.sortTopColours = {7, 2, 5};
         },
         false},
        {"top colour past the end", Cond(33, 5, 1, 4),
         [](Scene& s) {
             // Position 4 means index 3, one past the three entries, so it must answer false
             // without reading. Position 0 in the next case would be index -1 and is refused as
             // well.
             s.Played(StageKind::Amounts, 1), s.rating = 3, s.counters.sortTopColours = {7, 2, 5};
         },
         false},
        {"top colour position 0", Cond(38, 5, 1, 0),
         [](Scene& s) { s.Played(StageKind::Amounts, 1), s.rating = 3, s.counters.sortTopColours = {7}; },
         false},
        {"backward push avoided", Cond(41, 3, 1, 0), played(kBlocks, 1, [](W& w) { w.blockMarkA = true; }),
         true},
        {"forward push made", Cond(42, 3, 1, 0), played(kBlocks, 1, [](W& w) { w.blockMarkA = true; }),
         false},
        {"block 3 twice in a row", Cond(44, 3, 1, 2),
         played(kBlocks, 1,
                [](W& w) {
                    // The last two entries form a streak of 2. The first 3 is cut off by the 1 and
                    // adds nothing.
                    w.blockGoalOrder = {3, 1, 3, 3};
                }),
         true},
        {"block 3 never twice in a row", Cond(44, 3, 1, 2),
         played(kBlocks, 1,
                [](W& w) {
                    // Block 3 appears twice, but never side by side, so the longest streak is 1.
                    w.blockGoalOrder = {3, 1, 3};
                }),
         false},
        {"block 1 once, threshold 0", Cond(43, 3, 1, 0),
         played(kBlocks, 1,
                [](W& w) {
                    // One goal by block 1 meets a threshold of 0, while the empty order in the
                    // next case does not, so 0 still asks for at least one.
                    w.blockGoalOrder = {2, 1};
                }),
         true},
        {"block 2 on an empty order", Cond(45, 3, 1, 0), played(kBlocks, 1, [](W&) {}), false},
        {"no fatal hit", Cond(51, 4, 2, 0), played(kCourse, 2, [](W&) {}), true},
        {"fatal hit", Cond(51, 4, 2, 0), played(kCourse, 2, [](W& w) { w.courseFatalHit = true; }), false},
        {"second list streak of 3", Cond(53, 4, 2, 3),
         played(kCourse, 2,
                [](W& w) {
                    // The false splits the list into streaks of 1 and 3, and the longer one
                    // counts. Kind 53 reads the list at index 1.
                    w.courseResults[1] = {true, false, true, true, true};
                }),
         true},
        {"streak counted in the wrong list", Cond(52, 4, 2, 3),
         played(kCourse, 2,
                [](W& w) {
                    // The streak of 3 sits at index 1, which kind 52 does not read.
                    w.courseResults[1] = {true, true, true};
                }),
         false},
        {"course amount", Cond(56, 4, 2, 120), played(kCourse, 2, [](W& w) { w.stageAmount = 120; }), true},
        {"sort kind read on another kind", Cond(31, 5, 1, 1),
         played(kAmounts, 2, [](W& w) { w.sortTopColours = {0}; }), false},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so counters set by one setup cannot reach the next.
        Scene s;
        c.setup(s);
        EXPECT_EQ(s.Met(c.condition), c.met) << c.what;
    }
}

TEST(UnlockConditionTest, TableAnswersFalseForAnUnknownId) {
    UnlockConditionTable table;
    table.items = {Cond(6, 0, 0, 1)};
    Scene s;
    s.save.medals = 1;
    // Built after the medals are set, with the fields in the same order as in Scene::Met.
    UnlockInputs in{s.save, s.plans, s.kind, s.stageIndex, s.walkerVariant, s.rating, s.counters};
    EXPECT_TRUE(table.IsUnlocked(1, in));
    // An id without a row counts as locked and does not fail, so a stale id cannot unlock
    // anything.
    EXPECT_FALSE(table.IsUnlocked(2, in));
    EXPECT_EQ(table.Get(2), nullptr);
}

}  // namespace
}  // namespace jiffy
