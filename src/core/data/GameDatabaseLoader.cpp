#include "core/data/GameDatabaseLoader.h"

#include <fmt/format.h>

namespace jiffy {
namespace {

// Content names a stage by world and number; the table keys it by world x 10000 + stage.
struct StageDefinitionContent {
    StageKind world = StageKind::None;
    int32_t stage = 0;
    std::string nameKey;
    int32_t displayNumber = 0;
    static void Fields(RecordFields<StageDefinitionContent>& f) {
        using S = StageDefinitionContent;
        f("world", &S::world)("stage", &S::stage)("nameKey", &S::nameKey)("displayNumber", &S::displayNumber);
    }
};

struct StageDefinitionContentTable {
    using Entry = StageDefinitionContent;
    std::vector<StageDefinitionContent> items;
};

// One board stage file: the level record with its name, lesson and a shortest solution, the layout
// as one list of cells per column.
struct BoardStageFile : StageRecord {
    std::string nameKey;
    std::string teaches;
    std::vector<std::vector<BoardCellSpec>> layout;
    std::vector<int32_t> solution;
    static void Fields(RecordFields<BoardStageFile>& f) {
        BaseFields(f);
        f("nameKey", &BoardStageFile::nameKey)("teaches", &BoardStageFile::teaches, Presence::Optional)(
            "layout", &BoardStageFile::layout)("solution", &BoardStageFile::solution);
    }
};

std::string BoardStageKey(int32_t stage) {
    return fmt::format("{}{:03}.json", GameDataFiles::kBoardStageFolder, stage);
}

bool LoadBoardStages(const ContentReader& read, GameDatabase& db, ContentErrors& errors) {
    const StageKindCount* count = db.stageCounts.Get(StageKind::Board);
    bool ok = true;
    for (int32_t stage = 1; count && stage <= count->count; ++stage) {
        const std::string key = BoardStageKey(stage);
        std::optional<Json> j = ReadContentJson(read, key, errors);
        if (!j) {
            ok = false;
            continue;
        }
        eng::FieldContext context;
        context.file = key;
        BoardStageFile file;
        bool fits = ReadRecord(*j, file, context) && context.errors.empty();
        if (fits && file.id != stage) {
            context.pointer = "/id";
            context.Fail(fmt::format("stage {} is in the file of stage {}", file.id, stage));
            fits = false;
        }
        ReportFieldErrors(context, errors);
        if (!fits) {
            ok = false;
            continue;
        }
        MedalThresholds record;
        static_cast<StageRecord&>(record) = file;
        for (auto& cells : file.layout) record.layout.push_back({std::move(cells)});
        db.boardRecords.items.push_back(std::move(record));
        db.stageDefinitions.items.push_back(
            {StageDefinitionTable::MakeKey(ToInt(StageKind::Board), stage), file.nameKey, stage});
    }
    return ok;
}

}  // namespace

bool LoadGameDatabase(const ContentReader& read, GameDatabase& db, ContentErrors& errors) {
    namespace F = GameDataFiles;
    bool ok = true;
    ok &= LoadContentRecord(read, F::kUiConfig, db.uiConfig, errors);
    ok &= LoadContentTable(read, F::kStageCounts, db.stageCounts, errors);
    ok &= LoadContentTable(read, F::kRunPlans, db.drawPlans, errors);
    ok &= LoadContentTable(read, F::kRunPools, db.drawPools, errors);
    ok &= LoadContentRecord(read, F::kDrawSettings, db.drawCosts, errors);
    ok &= LoadContentTable(read, F::kDrawPrizes, db.drawPrizes, errors);
    ok &= LoadContentRecord(read, F::kCardParts, db.cardParts, errors);
    ok &= LoadContentTable(read, F::kItems, db.items, errors);
    ok &= LoadContentTable(read, F::kUnlockConditions, db.unlockConditions, errors);
    ok &= LoadContentTable(read, F::kAchievementLinks, db.achievementLinks, errors);
    ok &= LoadContentRecord(read, F::kCourseTuning, db.courseTuning, errors);
    ok &= LoadContentTable(read, F::kCourseStages, db.courseRecords, errors);
    ok &= LoadContentRecord(read, F::kUnitsSettings, db.sortSettingsA, errors);
    ok &= LoadContentTable(read, F::kUnitsStages, db.sortRecordsA, errors);
    ok &= LoadContentRecord(read, F::kAmountsSettings, db.sortSettingsB, errors);
    ok &= LoadContentTable(read, F::kAmountsStages, db.sortRecordsB, errors);
    ok &= LoadContentRecord(read, F::kBoardSettings, db.boardSettings, errors);
    ok &= LoadContentRecord(read, F::kBlockSettings, db.blockSettings, errors);
    ok &= LoadContentTable(read, F::kBlockStages, db.blockRecords, errors);
    ok &= LoadContentRecord(read, F::kWalkerSettings, db.walkerSettings, errors);
    ok &= LoadContentTable(read, F::kWalkerStages, db.walkerRecords, errors);

    StageDefinitionContentTable definitions;
    ok &= LoadContentTable(read, F::kStageDefinitions, definitions, errors);
    for (const StageDefinitionContent& d : definitions.items) {
        db.stageDefinitions.items.push_back(
            {StageDefinitionTable::MakeKey(ToInt(d.world), d.stage), d.nameKey, d.displayNumber});
    }
    ok &= LoadBoardStages(read, db, errors);
    return ok;
}

}  // namespace jiffy
