// The results screen's bookkeeping on saves of their own: what a clear pays and records, the day's
// goals, the unlock conditions (in-stage ones only after a clear), the main-menu features and the
// run records with their badges.
#include <gtest/gtest.h>

#include "core/data/GameDatabase.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/screens/ResultLedger.h"

namespace jiffy {
namespace {

using MK = MessageKind;

std::string Name(const std::string& key) {
    return "<" + key + ">";
}

// Two board stages (60, 45 and 30 s for one, two and three medals; 100 points, 2 progress), one
// stage of the walkers, a timed run plan 1 and a points run plan 2.
struct Fixture {
    GameDatabase db;
    SaveData save;
    std::vector<QueuedMessage> out;

    Fixture() {
        for (int32_t id : {1, 2}) {
            MedalThresholds r;
            r.id = id, r.pointsReward = 100, r.bonusReward = 2;
            r.threshold1 = 60, r.threshold2 = 45, r.threshold3 = 30;
            db.boardRecords.items.push_back(r);
        }
        db.stageCounts.items = {{StageKind::Board, 2}, {StageKind::Walkers, 1}, {StageKind::Blocks, 0}};
        db.drawPlans.items = {{1, 1, 50, {}}, {2, kScoringByPoints, 70, {}}};
    }
    StagePlay Board(int32_t stage, float time) const {
        StagePlay p;
        p.kind = StageKind::Board, p.index = stage - 1, p.time = time;
        return p;
    }
    static ItemDefinition Item(int32_t id, ItemKind kind, int32_t threshold, int32_t points) {
        ItemDefinition i;
        i.id = id, i.nameKey = "goal." + std::to_string(id), i.kind = static_cast<int32_t>(kind);
        i.threshold = threshold, i.rewardPoints = points;
        return i;
    }
    static UnlockCondition Condition(int32_t id, UnlockConditionKind kind, int32_t stage, int32_t threshold,
                                     int32_t rewardKind, int32_t rewardValue) {
        UnlockCondition c;
        c.id = id, c.nameKey = "cond." + std::to_string(id), c.kind = static_cast<int32_t>(kind);
        c.target = static_cast<int32_t>(StageKind::Board), c.stage = stage, c.threshold = threshold;
        c.rewardKind = rewardKind, c.rewardValue = rewardValue;
        return c;
    }
    StageResult ResultOf(const StagePlay& play) { return ResultLedger::RecordStage(save, db, play); }
    void Items() { ResultLedger::CheckItemUnlocks(save, db, Name, out); }
    void Conditions(const StagePlay* cleared, int32_t rating) {
        ResultLedger::CheckUnlockConditions(save, db, cleared, rating, Name, nullptr, out);
    }
    void Features() { ResultLedger::CheckFeatureUnlocks(save, db, out); }
};

TEST(ResultLedgerTest, AClearPaysRecordsAndCountsAndTheRatingOnlyRises) {
    Fixture f;
    const StageResult first = f.ResultOf(f.Board(1, 29.5f));
    EXPECT_EQ(first.rating, 3);
    EXPECT_TRUE(first.firstClear);
    EXPECT_EQ(first.points, 100);
    EXPECT_EQ(first.bonus, 2);
    EXPECT_EQ(f.save.Points, 100u);
    EXPECT_EQ(f.save.ProgressLevel, 2u);
    EXPECT_TRUE(f.save.GetLevelCleared(2, 0));
    EXPECT_EQ(f.save.GetMedalRating(2, 0), 3);
    EXPECT_EQ(f.save.CounterA, 1);
    EXPECT_EQ(f.save.CounterB, 1);
    EXPECT_EQ(f.save.GetStageCount(2), 1);

    // A slower replay: points again, no bonus, the stored rating stays, no three-medal count.
    const StageResult again = f.ResultOf(f.Board(1, 50.0f));
    EXPECT_EQ(again.rating, 1);
    EXPECT_FALSE(again.firstClear);
    EXPECT_EQ(again.bonus, 0);
    EXPECT_EQ(f.save.Points, 200u);
    EXPECT_EQ(f.save.ProgressLevel, 2u);
    EXPECT_EQ(f.save.GetMedalRating(2, 0), 3);
    EXPECT_EQ(f.save.CounterA, 2);
    EXPECT_EQ(f.save.CounterB, 1);
    EXPECT_EQ(f.save.GetStageCount(2), 2);

    // Too slow for any medal: still a clear, still paid.
    EXPECT_EQ(f.ResultOf(f.Board(2, 61.0f)).rating, 0);
    EXPECT_TRUE(f.save.GetLevelCleared(2, 1));
    EXPECT_EQ(f.save.ProgressLevel, 4u);

    // Everything is capped where it is stored.
    f.save.Points = SaveData::kPointsCap - 10;
    f.save.ProgressLevel = SaveData::kProgressCap;
    f.save.CounterA = SaveData::kDailyCap;
    f.ResultOf(f.Board(2, 10.0f));
    EXPECT_EQ(f.save.Points, SaveData::kPointsCap);
    EXPECT_EQ(f.save.ProgressLevel, SaveData::kProgressCap);
    EXPECT_EQ(f.save.CounterA, SaveData::kDailyCap);
}

TEST(ResultLedgerTest, DailyGoalsAreMetInOrderOnceAndAnUnknownLineupIdIsSkipped) {
    Fixture f;
    f.db.items.items = {Fixture::Item(1, ItemKind::StagesCleared, 1, 30),
                        Fixture::Item(2, ItemKind::StagesTopRated, 1, 40),
                        Fixture::Item(5, ItemKind::OtherGoalsMet, 0, 200)};
    // The all-others goal comes first; 17 names no goal and 40 could not even be one (ids are bits of a
    // 32-bit mask). Neither may hold the all-others goal back or reach past the mask.
    f.save.DailyLineup = {5, 1, 17, 2, 40};
    f.ResultOf(f.Board(1, 50.0f));  // one medal: goal 1 met, goal 2 not
    f.save.Points = 0;
    f.Items();
    f.Items();
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::GoalMet, 30, "<goal.1>"}}));
    EXPECT_EQ(f.save.Points, 30u);

    f.out.clear();
    f.ResultOf(f.Board(1, 20.0f));  // three medals: goal 2, and then every other goal is met
    f.save.Points = 0;
    f.Items();
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::GoalMet, 40, "<goal.2>"}}));
    f.Items();
    EXPECT_EQ(f.out.back(), (QueuedMessage{MK::GoalMet, 200, "<goal.5>"}));
    EXPECT_EQ(f.save.Points, 240u);
    EXPECT_TRUE(f.save.GetNoticeBit(5));

    f.out.clear();
    f.Items();
    f.Items();
    EXPECT_TRUE(f.out.empty()) << "a goal is announced once a day";
}

TEST(ResultLedgerTest, InStageConditionsAreMetOnlyAfterAClearOfTheirStage) {
    using K = UnlockConditionKind;
    Fixture f;
    f.db.unlockConditions.items = {Fixture::Condition(3, K::BoardPower, 1, 12, 1, 500)};
    StagePlay play = f.Board(1, 20.0f);
    play.counters.boardFinalPower = 12;

    // The draw and card screens: the counters a stage left behind earn nothing.
    f.Conditions(nullptr, 0);
    EXPECT_TRUE(f.out.empty());
    EXPECT_FALSE(f.save.GetCollectionBit(3));

    // Another stage cleared with the same counters: not this condition's stage.
    StagePlay other = play;
    other.index = 1;
    f.Conditions(&other, 3);
    EXPECT_TRUE(f.out.empty());

    f.Conditions(&play, 3);
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::RewardPoints, 500, "<cond.3>"}}));
    EXPECT_EQ(f.save.Points, 500u);
    f.out.clear();
    f.Conditions(&play, 3);
    EXPECT_TRUE(f.out.empty()) << "collected once";
}

// The message that announces a goal names it as the collection lists it: world, stage and threshold
// written in, never the bare placeholders.
TEST(ResultLedgerTest, AnnouncedGoalNamesHaveTheirWorldStageAndThresholdWrittenIn) {
    using K = UnlockConditionKind;
    Fixture f;
    f.save.SetMedalRating(2, 0, 3);
    f.db.unlockConditions.items = {Fixture::Condition(10, K::MedalTotal, 4, 3, 2, 7)};
    const auto localize = [](const std::string& key) -> std::string {
        if (key == "cond.10") return "{world} {stage}: {0} medals";
        if (key == "collection.world.2") return "The Board";
        return "?";
    };
    ResultLedger::CheckUnlockConditions(f.save, f.db, nullptr, 0, localize, nullptr, f.out);
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::RewardIcon, 7, "The Board 4: 3 medals"}}));
}

TEST(ResultLedgerTest, ConditionRewardsGrantWhatTheyNameInTableOrder) {
    using K = UnlockConditionKind;
    Fixture f;
    f.save.SetMedalRating(2, 0, 3);
    f.db.unlockConditions.items = {
        Fixture::Condition(10, K::MedalTotal, 0, 3, 2, 7),   // icon 7
        Fixture::Condition(11, K::MedalTotal, 0, 3, 3, 8),   // first title word 8
        Fixture::Condition(12, K::MedalTotal, 0, 3, 4, 9),   // second title word 9
        Fixture::Condition(13, K::MedalTotal, 0, 3, 9, 99),  // a reward kind the game does not know
        Fixture::Condition(14, K::MedalTotal, 0, 4, 1, 10),  // not met
    };
    f.Conditions(nullptr, 0);
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::RewardIcon, 7, "<cond.10>"},
                                                 {MK::RewardFirstWord, 8, "<cond.11>"},
                                                 {MK::RewardSecondWord, 9, "<cond.12>"}}));
    EXPECT_TRUE(f.save.HasIcon(7) && f.save.IsIconNew(7));
    EXPECT_TRUE(f.save.HasTitleFirstWord(8) && f.save.IsTitleFirstWordNew(8));
    EXPECT_TRUE(f.save.HasTitleSecondWord(9) && f.save.IsTitleSecondWordNew(9));
    EXPECT_TRUE(f.save.GetCollectionBit(13)) << "collected silently";
    EXPECT_FALSE(f.save.GetCollectionBit(14));
    EXPECT_EQ(f.save.Points, 0u);
}

TEST(ResultLedgerTest, FeaturesOpenOnTheFirstCompleteWorldAndTheFirstProgressOnce) {
    Fixture f;
    // The blocks world has no stages yet: it is not complete, and opens nothing.
    f.Features();
    EXPECT_TRUE(f.out.empty());
    EXPECT_EQ(f.save.FeatureFlags, 0);

    f.ResultOf(f.Board(1, 20.0f));  // progress 2: entries 2 and 3
    f.Features();
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::FeatureEntry2, 0, ""}, {MK::FeatureEntry3, 0, ""}}));
    f.out.clear();
    f.ResultOf(f.Board(2, 20.0f));  // the board world complete: entries 1 and 4
    f.Features();
    EXPECT_EQ(f.out, (std::vector<QueuedMessage>{{MK::FeatureRuns, 0, ""}, {MK::FeatureEntry4, 0, ""}}));
    EXPECT_EQ(f.save.FeatureFlags, 0x0F);
    f.out.clear();
    f.Features();
    EXPECT_TRUE(f.out.empty());
}

TEST(ResultLedgerTest, RunBadgesAreDecidedBeforeTheBestsAreReplaced) {
    Fixture f;
    const LocalDateTime march{2026, 3, 10, 12, 0, 0}, april{2026, 4, 2, 9, 30, 0};
    RunResult r = ResultLedger::RecordRun(f.save, f.db, 1, {0, 80.0f}, march);
    EXPECT_TRUE(r.newBest && r.newMonthlyBest) << "a plan without a clear counts every value as new";
    EXPECT_EQ(r.value, 8000);
    EXPECT_EQ(f.save.Points, 50u);
    EXPECT_EQ(f.save.CounterC, 1);

    r = ResultLedger::RecordRun(f.save, f.db, 1, {0, 80.0f}, march);
    EXPECT_FALSE(r.newBest || r.newMonthlyBest) << "a tie is no record";
    EXPECT_EQ(f.save.GetRunRecord(1)->BestDate, march);

    r = ResultLedger::RecordRun(f.save, f.db, 1, {0, 95.0f}, april);
    EXPECT_TRUE(r.newMonthlyBest) << "a new month has no best yet";
    EXPECT_FALSE(r.newBest);
    EXPECT_EQ(f.save.GetRunRecord(1)->MonthlyBest, 9500);
    EXPECT_EQ(f.save.GetRunRecord(1)->Best, 8000);
    EXPECT_EQ(f.save.GetRunRecord(1)->Clears, 3);

    // Points plans: higher is better, and values are clamped before they are recorded.
    r = ResultLedger::RecordRun(f.save, f.db, 2, {2'000'000, 0}, march);
    EXPECT_TRUE(r.byPoints);
    EXPECT_EQ(r.value, SaveData::kScoreCap);
    r = ResultLedger::RecordRun(f.save, f.db, 1, {0, 99999.0f}, april);
    EXPECT_EQ(r.value, SaveData::kTimeCap);
}

TEST(ResultLedgerTest, MessageTextsAreComposedByKind) {
    auto text = [](QueuedMessage m) { return MessageQueuePanel::Compose(m, Name, {"<a>", "<b>"}); };
    EXPECT_EQ(text({MK::FeatureRuns, 0, ""}), "<message.feature_1>");
    EXPECT_EQ(text({MK::DailyLineup, 0, ""}), "<message.daily_lineup>\n<a>\n<b>");
    EXPECT_EQ(text({MK::GoalMet, 30, "Goal"}), "<message.goal_met>\n<message.value_line>\n\u201CGoal\u201D");
    EXPECT_EQ(text({MK::RewardIcon, 7, "C"}), "<message.reward>\n<message.reward_icon>\n\u201CC\u201D");
    EXPECT_EQ(text({13, 1, "x"}), "");
    EXPECT_EQ(MessageQueuePanel::PopupMode(static_cast<int32_t>(MK::RewardSecondWord)), 4);
    EXPECT_EQ(MessageQueuePanel::PopupMode(static_cast<int32_t>(MK::RewardPoints)), 0);
}

}  // namespace
}  // namespace jiffy
