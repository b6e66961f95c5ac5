#pragma once
// The bookkeeping of a finished stage or run, apart from the screen that shows it: what the result
// pays and records in the save, which goals of the day, unlock conditions and main-menu features it
// meets, and the messages that announce them, in the order they are found. Everything it reads or
// writes is handed in, so each rule can be checked on a save of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data/SavedProgress.h"
#include "core/data/StageCounters.h"
#include "core/data/StageKind.h"
#include "save/data/LocalDateTime.h"
#include "save/data/SaveData.h"
#include "ui/messages/QueuedMessage.h"

namespace jiffy {

class AchievementService;
class GameDatabase;
class SaveRules;

using Localizer = std::function<std::string(const std::string&)>;

// The stage just played, as the game manager holds it at the end of the stage.
struct StagePlay {
    StageKind kind = StageKind::None;
    int32_t index = 0;  // 0-based
    float time = 0;     // stage clock, seconds
    int32_t amount = 0;
    int32_t walkerVariant = 0;
    StageCounters counters;
};

struct StageResult {
    int32_t points = 0;  // paid at every clear
    int32_t bonus = 0;   // paid at the first clear only
    int32_t rating = 0;  // medals 0 to 3
    bool firstClear = false;
    bool ratingRaised = false;  // the stored rating went up
};

struct RunResult {
    int32_t planId = 0;
    bool byPoints = false;
    int32_t points = 0;  // the plan's reward
    int32_t value = 0;   // the value recorded: clamped points, or centiseconds
    bool newBest = false;
    bool newMonthlyBest = false;
};

// The save as the unlock conditions on saved progress read it. A world with no stages is neither
// cleared nor top-rated: otherwise a world whose stages have not been made yet would count as done.
class SaveProgressReader : public SavedProgress {
public:
    SaveProgressReader(const SaveData& save, const SaveRules& rules) : save_(save), rules_(rules) {}
    int32_t StageClearCount(StageKind kind) const override { return save_.GetStageCount(ToInt(kind)); }
    bool IsWorldCleared(StageKind kind) const override;
    bool IsWorldTopRated(StageKind kind) const override;
    RunStanding GetRunRecord(int32_t runId) const override;
    int32_t SumMedalRatings() const override { return save_.SumMedalRatings(); }
    uint32_t CardChanges() const override { return save_.GetTotalB(); }
    uint32_t ProgressLevel() const override { return save_.ProgressLevel; }
    uint32_t Points() const override { return save_.Points; }
    uint32_t PointsSpent() const override { return save_.GetTotalA(); }

private:
    const SaveData& save_;
    const SaveRules& rules_;
};

class ResultLedger {
public:
    // A single stage cleared outside a run: today's counters and the kind's clear count, the points
    // (every clear) and bonus (first clear only) paid into the save, the cleared bit, and the rating,
    // which only ever rises.
    static StageResult RecordStage(SaveData& save, const GameDatabase& db, const StagePlay& play);
    // The end of a run of plan `planId`: today's finished runs, the bests (badges decided before they
    // are replaced), the clear count and the plan's points.
    static RunResult RecordRun(SaveData& save, const GameDatabase& db, int32_t planId,
                               const RunProgress& progress, const LocalDateTime& now);

    // Today's goals newly met, in lineup order. Run twice: a goal that needs every other goal of the
    // day is met only once the first pass has marked the others. A lineup id that no goal has (the
    // save may hold anything) is skipped.
    static void CheckItemUnlocks(SaveData& save, const GameDatabase& db, const Localizer& localize,
                                 std::vector<QueuedMessage>& out);
    // Unlock conditions newly met, in table order, with their rewards granted; linked achievements
    // are granted for every met condition. The conditions on what happened inside a stage are tested
    // only with `cleared`, the stage just cleared; without it (any screen but the results) only the
    // conditions on saved progress can be met, so leftover counters of a stage left early earn nothing.
    static void CheckUnlockConditions(SaveData& save, const GameDatabase& db, const StagePlay* cleared,
                                      int32_t rating, const Localizer& localize,
                                      AchievementService* achievements, std::vector<QueuedMessage>& out);
    // Main-menu entries newly opened: the first completed world opens entries 1 and 4, the first
    // progress opens entries 2 and 3.
    static void CheckFeatureUnlocks(SaveData& save, const GameDatabase& db, std::vector<QueuedMessage>& out);

    // Every stage of a world with stages has been cleared.
    static bool IsCategoryComplete(const SaveData& save, const GameDatabase& db, StageKind kind);
};

}  // namespace jiffy
