#pragma once
// The in-stage unlock conditions that name a stage, each judged on what the actors of the stage just
// played counted, as the results screen judges them: so a solutions test can show that every such
// condition can really be met on the stage it names.
#include <cstdint>
#include <vector>

#include "core/app/GameManager.h"
#include "core/app/GameSaveRules.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageCounters.h"
#include "core/data/UnlockConditionTable.h"
#include "save/data/SaveData.h"
#include "ui/screens/ResultLedger.h"

namespace jiffy::test {

struct StageCondition {
    int32_t id = 0;
    int32_t kind = 0;
    int32_t threshold = 0;
    bool met = false;
};

inline StageCounters CountersOf(const GameManager& gm) {
    StageCounters c;
    c.stageAmount = gm.StageAmount;
    c.moveCount = gm.MoveCount;
    c.blockMarkA = gm.BlockMarkA;
    c.blockMarkB = gm.BlockMarkB;
    c.blockGoalOrder.assign(gm.BlockGoalOrder.begin(), gm.BlockGoalOrder.end());
    c.courseFatalHit = gm.CourseFatalHit;
    c.courseResults = {gm.CourseResultsA, gm.CourseResultsB, gm.CourseResultsC, gm.CourseResultsD};
    return c;
}

// Every condition of `kind`'s world naming `stage` (1-based), judged on the stage that has just been
// played; empty when the game is not running.
inline std::vector<StageCondition> ConditionsOfStage(StageKind kind, int stage) {
    std::vector<StageCondition> out;
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return out;
    const StageCounters counters = CountersOf(*gm);
    const GameSaveRules rules(*db);
    const SaveProgressReader progress(gm->GetSaveData(), rules);
    const UnlockInputs in{progress, db->drawPlans, kind, stage - 1, gm->WalkerVariant, 3, counters};
    for (const UnlockCondition& c : db->unlockConditions.items)
        if (StageKindOfCondition(c.kind) == kind && c.stage == stage)
            out.push_back({c.id, c.kind, c.threshold, IsConditionMet(c, in)});
    return out;
}

}  // namespace jiffy::test
