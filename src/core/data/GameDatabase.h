#pragma once
// Every table of game data, loaded once at start-up and read for the whole run: stage counts and
// definitions, run plans and pools, the daily draw, items, unlock conditions, achievement links, the
// interface configuration, the player card's parts and, per stage kind, its settings and level records.
#include <cstdint>

#include "core/data/CardPartTable.h"
#include "core/data/DailyDrawPrizeTable.h"
#include "core/data/DrawPlanTable.h"
#include "core/data/EntryTableAssetA.h"
#include "core/data/EntryTableAssetC.h"
#include "core/data/ItemDatabase.h"
#include "core/data/KeyedListsAsset.h"
#include "core/data/LevelRecordTables.h"
#include "core/data/StageDefinitionTable.h"
#include "core/data/StageKind.h"
#include "core/data/StageSettings.h"
#include "core/data/TuningConfigAsset.h"
#include "core/data/UnlockConditionTable.h"

namespace jiffy {

class GameDatabase {
public:
    KeyedListsAsset uiConfig;
    EntryTableAssetC stageCounts;
    DrawPlanTable drawPlans;
    DrawPoolTable drawPools;
    DailyDrawSettings drawCosts;
    DailyDrawPrizeTable drawPrizes;
    CardPartTable cardParts;
    ItemDatabase items;
    UnlockConditionTable unlockConditions;
    StageDefinitionTable stageDefinitions;
    EntryTableAssetA achievementLinks;
    TuningConfigAsset courseTuning;
    CourseRecordTable courseRecords;
    SortSettingsA sortSettingsA;
    SortRecordTableA sortRecordsA;
    SortSettingsB sortSettingsB;
    SortRecordTableB sortRecordsB;
    BoardStageSettings boardSettings;
    LevelRegistryA boardRecords;
    BlockStageSettings blockSettings;
    BlockRecordTable blockRecords;
    WalkerStageSettings walkerSettings;
    WalkerRecordTable walkerRecords;

    // The level record of 1-based `stage` of `kind`; null for a kind outside 1 to 6 or a stage that
    // has no record.
    const StageRecord* GetStageRecord(StageKind kind, int32_t stage) const;
    // The records of one kind in list order, as their common part.
    std::vector<const StageRecord*> RecordsOf(StageKind kind) const;

    // Kinds outside 1 to 6 give 0 without a log; a missing stage of a real kind is logged and gives 0.
    int32_t GetPointsReward(StageKind kind, int32_t stage) const;
    int32_t GetBonusReward(StageKind kind, int32_t stage) const;
    int32_t GetRequiredProgress(StageKind kind, int32_t stage) const;
    // Medals 0 to 3 of the result just played: the stage clock for the time kinds, the collected
    // amount for the course.
    int32_t GetStageRating(StageKind kind, int32_t stage, float stageTime, int32_t stageAmount) const;
    // Number of stages of the kind; 0 when the kind has no entry.
    int32_t CountOf(StageKind kind) const;

private:
    const StageRecord* RecordOrLog(StageKind kind, int32_t stage, const char* what) const;
};

}  // namespace jiffy
