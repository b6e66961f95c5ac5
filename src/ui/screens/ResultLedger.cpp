/*
 * Turns a finished stage or run into changes of the save, then checks what those changes earn.
 * RecordStage and RecordRun pay and count first; the Check methods read the same save afterwards,
 * so they see the new totals. Each check marks its goal, condition or feature in the save as it
 * announces it, which keeps a repeated call from announcing or paying it twice.
 */
#include "ui/screens/ResultLedger.h"

#include "core/app/GameSaveRules.h"
#include "core/data/GameDatabase.h"
#include "core/data/UnlockConditionTable.h"
#include "steam/host/AchievementService.h"
#include "ui/screens/ConditionText.h"

namespace jiffy {
namespace {

// The main menu uses bits 4 to 7 of the same flags to note that an entry's burst has been handled.
constexpr int kFeatureBits = 4;  // bits 0 to 3 of the save's feature byte: main-menu entries 1 to 4
constexpr StageKind kWorlds[] = {StageKind::Walkers, StageKind::Board, StageKind::Blocks, StageKind::Course,
                                 StageKind::Amounts};

// Snapshot of the day's counters for the goal tests. Up to four notice elements are packed with
// the lowest first: a value of 4 in element 1 becomes bit 10. The limit of four keeps the shift
// below 32.
DailyGoalState DayOf(const SaveData& save) {
    DailyGoalState day;
    day.stagesCleared = save.CounterA;
    day.stagesTopRated = save.CounterB;
    day.runsFinished = save.CounterC;
    day.drawsMade = save.DrawCount;
    day.lineup = save.DailyLineup;
    for (size_t i = 0; i < save.NoticeBits.size() && i < 4; ++i)
        day.noticeBits |= static_cast<uint32_t>(save.NoticeBits[i]) << (8 * i);
    return day;
}

}  // namespace

bool SaveProgressReader::IsWorldCleared(StageKind kind) const {
    return rules_.CountOf(ToInt(kind)) > 0 && save_.IsWorldCleared(ToInt(kind), rules_);
}

bool SaveProgressReader::IsWorldTopRated(StageKind kind) const {
    return rules_.CountOf(ToInt(kind)) > 0 && save_.IsWorldTopRated(ToInt(kind), rules_);
}

RunStanding SaveProgressReader::GetRunRecord(int32_t runId) const {
    // Ids run from 1 to kRunRecords; any other id yields a default standing without asking the
    // save.
    const RunRecord* r = runId >= 1 && runId <= SaveData::kRunRecords ? save_.GetRunRecord(runId) : nullptr;
    return r ? RunStanding{r->Clears, r->Best} : RunStanding{};
}

StageResult ResultLedger::RecordStage(SaveData& save, const GameDatabase& db, const StagePlay& play) {
    StageResult r;
    const int32_t kind = ToInt(play.kind);
    // The index counts from 0 while the database tables are asked by number from 1: index 4 is
    // stage 5.
    const int32_t number = play.index + 1;
    // Clamped at 0 because the amounts are later cast to unsigned, where -1 would turn into
    // 4294967295.
    r.points = std::max(0, db.GetPointsReward(play.kind, number));
    r.bonus = std::max(0, db.GetBonusReward(play.kind, number));
    r.rating = db.GetStageRecord(play.kind, number)
                   ? db.GetStageRating(play.kind, number, play.time, play.amount)
                   : 0;
    // Must be read before SetLevelCleared below, or no clear would ever count as the first and the
    // bonus would never be paid.
    r.firstClear = !save.GetLevelCleared(kind, play.index);
    if (!r.firstClear) r.bonus = 0;

    save.AddPoints(static_cast<uint32_t>(r.points));
    // The bonus is what raises the progress level here, and CheckFeatureUnlocks opens entries 2
    // and 3 once that level is above 0.
    save.SetProgressLevel(save.ProgressLevel + static_cast<uint32_t>(r.bonus));
    save.SetLevelCleared(kind, play.index, true);
    if (save.GetMedalRating(kind, play.index) < r.rating) {
        save.SetMedalRating(kind, play.index, static_cast<uint8_t>(r.rating));
        r.ratingRaised = true;
    }
    // Counts repeated clears too; the second counter takes only ratings of 3, whether or not the
    // stored rating rose.
    save.IncrementCounterA();
    if (r.rating > 2) save.IncrementCounterB();
    save.IncrementStageCount(kind);
    return r;
}

RunResult ResultLedger::RecordRun(SaveData& save, const GameDatabase& db, int32_t planId,
                                  const RunProgress& progress, const LocalDateTime& now) {
    RunResult r;
    r.planId = planId;
    // A run whose plan is not found pays 0 points and is not scored by points, but it is still
    // recorded and counted.
    const DrawPlan* plan = db.drawPlans.Get(planId);
    r.byPoints = plan && plan->ScoredByPoints();
    r.points = plan ? std::max(0, plan->rewardPoints) : 0;
    r.value = SaveData::GetCurrentRunValue(r.byPoints, progress);
    const GameSaveRules rules(db);
    r.newBest = save.IsNewBest(planId, now, r.value, rules);
    r.newMonthlyBest = save.IsNewMonthlyBest(planId, now, r.value, rules);
    save.RecordRunResult(planId, now, progress, rules);
    save.AddPoints(static_cast<uint32_t>(r.points));
    save.IncrementCounterC();
    return r;
}

void ResultLedger::CheckItemUnlocks(SaveData& save, const GameDatabase& db, const Localizer& localize,
                                    std::vector<QueuedMessage>& out) {
    // A copy, so the walk does not depend on the save's own list while the loop writes to the
    // save.
    const std::vector<int32_t> lineup = save.DailyLineup;
    for (int32_t id : lineup) {
        const ItemDefinition* item = db.items.Get(id);
        if (!item || id < 0 || id >= SaveData::kLineupIdLimit) continue;
        if (save.GetNoticeBit(id)) continue;
        // The day is read again for each id, so a goal marked earlier in this pass already counts
        // for the later ones.
        if (!db.items.IsUnlocked(id, DayOf(save))) continue;
        save.SetNoticeBit(id, true);
        out.emplace_back(MessageKind::GoalMet, item->rewardPoints, localize(item->nameKey));
        save.AddPoints(static_cast<uint32_t>(std::max(0, item->rewardPoints)));
    }
}

void ResultLedger::CheckUnlockConditions(SaveData& save, const GameDatabase& db, const StagePlay* cleared,
                                         int32_t rating, const Localizer& localize,
                                         AchievementService* achievements, std::vector<QueuedMessage>& out) {
    const GameSaveRules rules(db);
    const SaveProgressReader progress(save, rules);
    // Default values for when no stage was cleared; together with StageKind::None and a rating of
    // 0 they replace the stage inputs.
    const StagePlay none;
    const StagePlay& stage = cleared ? *cleared : none;
    for (const UnlockCondition& c : db.unlockConditions.items) {
        // Read again for each condition: a points reward granted above counts for the ones below.
        const UnlockInputs in{progress,      db.drawPlans,        cleared ? stage.kind : StageKind::None,
                              stage.index,   stage.walkerVariant, cleared ? rating : 0,
                              stage.counters};
        const bool met = IsConditionMet(c, in);
        if (!met) continue;
        // Comes before the collection test, so a condition already collected still passes its
        // achievement on at later checks while it is met.
        if (const AchievementLink* link = db.achievementLinks.Get(c.id); link && achievements)
            achievements->Unlock(link->achievementId);
        if (save.GetCollectionBit(c.id)) continue;
        // Set before the reward is granted, so each condition pays once. The table is walked once
        // per call: a condition placed above the one whose points would satisfy it is met only at
        // the next call.
        save.SetCollectionBit(c.id, true);
        const std::string name = ConditionText::Format(localize, c.nameKey, c.target, c.stage, c.threshold);
        switch (static_cast<UnlockRewardKind>(c.rewardKind)) {
            case UnlockRewardKind::Points:
                out.emplace_back(MessageKind::RewardPoints, c.rewardValue, name);
                save.AddPoints(static_cast<uint32_t>(std::max(0, c.rewardValue)));
                break;
            case UnlockRewardKind::Icon:
                out.emplace_back(MessageKind::RewardIcon, c.rewardValue, name);
                save.UnlockIcon(c.rewardValue);
                save.SetIconNew(c.rewardValue, true);
                break;
            case UnlockRewardKind::FirstTitleWord:
                out.emplace_back(MessageKind::RewardFirstWord, c.rewardValue, name);
                save.UnlockTitleFirstWord(c.rewardValue);
                save.SetTitleFirstWordNew(c.rewardValue, true);
                break;
            case UnlockRewardKind::SecondTitleWord:
                out.emplace_back(MessageKind::RewardSecondWord, c.rewardValue, name);
                save.UnlockTitleSecondWord(c.rewardValue);
                save.SetTitleSecondWordNew(c.rewardValue, true);
                break;
            default:
                break;  // collected silently
        }
    }
}

bool ResultLedger::IsCategoryComplete(const SaveData& save, const GameDatabase& db, StageKind kind) {
    const GameSaveRules rules(db);
    return SaveProgressReader(save, rules).IsWorldCleared(kind);
}

void ResultLedger::CheckFeatureUnlocks(SaveData& save, const GameDatabase& db,
                                       std::vector<QueuedMessage>& out) {
    auto open = [&](int bit, MessageKind kind) {
        out.emplace_back(kind, 0, std::string());
        save.SetFeatureFlag(bit, true);
    };
    static_assert(kFeatureBits == 4);
    // The worlds are examined only while bit 0 or bit 3 is still closed; one complete world is
    // enough for both.
    if (!save.GetFeatureFlag(0) || !save.GetFeatureFlag(3)) {
        bool anyComplete = false;
        for (StageKind k : kWorlds) anyComplete = IsCategoryComplete(save, db, k) || anyComplete;
        if (anyComplete) {
            if (!save.GetFeatureFlag(0)) open(0, MessageKind::FeatureRuns);
            if (!save.GetFeatureFlag(3)) open(3, MessageKind::FeatureEntry4);
        }
    }
    // Bits 1 and 2 do not depend on a complete world. They come last because these early returns
    // would otherwise skip the test of bits 0 and 3.
    if (save.GetFeatureFlag(1) && save.GetFeatureFlag(2)) return;
    if (save.ProgressLevel == 0) return;
    if (!save.GetFeatureFlag(1)) open(1, MessageKind::FeatureEntry2);
    if (!save.GetFeatureFlag(2)) open(2, MessageKind::FeatureEntry3);
}

}  // namespace jiffy
