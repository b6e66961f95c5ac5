#pragma once
// Fills the game database from its content files, one file a table (the board's records and their
// stage definitions come from the board's stage files, as many as the stage counts give). A missing or
// malformed file is reported once, naming the file and the place, and leaves its table empty; the rest still
// loads.
#include <string>

#include "core/data/GameDatabase.h"
#include "core/generic/ContentFile.h"

namespace jiffy {

// The content keys of the game database's files.
namespace GameDataFiles {
inline constexpr const char* kUiConfig = "tables/ui_config.json";
inline constexpr const char* kStageCounts = "tables/stage_counts.json";
inline constexpr const char* kRunPlans = "tables/run_plans.json";
inline constexpr const char* kRunPools = "tables/run_pools.json";
inline constexpr const char* kDrawSettings = "tables/draw_settings.json";
inline constexpr const char* kDrawPrizes = "tables/draw_prizes.json";
inline constexpr const char* kCardParts = "tables/card_parts.json";
inline constexpr const char* kItems = "tables/items.json";
inline constexpr const char* kUnlockConditions = "tables/unlock_conditions.json";
inline constexpr const char* kStageDefinitions = "tables/stage_definitions.json";
inline constexpr const char* kAchievementLinks = "tables/achievement_links.json";
inline constexpr const char* kCourseTuning = "tables/course_tuning.json";
inline constexpr const char* kCourseStages = "tables/course_stages.json";
inline constexpr const char* kUnitsSettings = "tables/units_settings.json";
inline constexpr const char* kUnitsStages = "tables/units_stages.json";
inline constexpr const char* kAmountsSettings = "tables/amounts_settings.json";
inline constexpr const char* kAmountsStages = "tables/amounts_stages.json";
inline constexpr const char* kBoardSettings = "tables/board_settings.json";
// The board's stages are the solver-checked stage files themselves, one a stage: 001.json, 002.json ...
inline constexpr const char* kBoardStageFolder = "stages/board/";
inline constexpr const char* kBlockStageFolder = "stages/blocks/";
inline constexpr const char* kBlockSettings = "tables/block_settings.json";
inline constexpr const char* kWalkerSettings = "tables/walker_settings.json";
inline constexpr const char* kWalkerStages = "tables/walker_stages.json";
}  // namespace GameDataFiles

// True when every file loaded cleanly; each failure adds one line to `errors`.
bool LoadGameDatabase(const ContentReader& read, GameDatabase& db, ContentErrors& errors);

}  // namespace jiffy
