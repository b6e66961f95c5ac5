/*
 * Fills a GameDatabase by running one load after another and gathering failures in a shared error
 * list. Plain tables and settings go through the generic loaders, while board and block stages
 * come from numbered files, each checked before it is added. The stage counts have to be loaded
 * before those two, since they set how many files are looked for. Stage definitions have three
 * sources: their own table, then the board files, then the block files. A failed load turns the
 * result false but does not stop the loads after it.
 */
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

// A temporary holder: LoadGameDatabase reads the definitions into it, then adds each one to the
// real table under its combined key.
struct StageDefinitionContentTable {
    using Entry = StageDefinitionContent;
    std::vector<StageDefinitionContent> items;
};

// One board stage file: the level record with its name, lesson and a shortest solution, the layout
// as one list of cells per column.
struct BoardStageFile : StageRecord {
    std::string nameKey;
    std::string teaches;
    // The file nests plain lists, one per column, so they are wrapped into BoardColumnSpec when
    // the record is built.
    std::vector<std::vector<BoardCellSpec>> layout;
    // Read along with the other fields but not copied into the database.
    std::vector<int32_t> solution;
    static void Fields(RecordFields<BoardStageFile>& f) {
        BaseFields(f);
        // `teaches` is the one field marked optional here.
        f("nameKey", &BoardStageFile::nameKey)("teaches", &BoardStageFile::teaches, Presence::Optional)(
            "layout", &BoardStageFile::layout)("solution", &BoardStageFile::solution);
    }
};

// The number is padded to three digits, so stage 7 gives "stages/board/007.json"; a number above
// 999 keeps all its digits.
std::string BoardStageKey(int32_t stage) {
    return fmt::format("{}{:03}.json", GameDataFiles::kBoardStageFolder, stage);
}

bool LoadBoardStages(const ContentReader& read, GameDatabase& db, ContentErrors& errors) {
    const StageKindCount* count = db.stageCounts.Get(StageKind::Board);
    bool ok = true;
    // Without a count entry for the board the loop body never runs and the result is true. With a
    // count of 3, files 001 to 003 are read.
    for (int32_t stage = 1; count && stage <= count->count; ++stage) {
        const std::string key = BoardStageKey(stage);
        std::optional<Json> j = ReadContentJson(read, key, errors);
        // An unreadable file costs its own stage only; the loop goes on so that later files are
        // loaded and their errors gathered in the same pass.
        if (!j) {
            ok = false;
            continue;
        }
        eng::FieldContext context;
        context.file = key;
        BoardStageFile file;
        bool fits = ReadRecord(*j, file, context) && context.errors.empty();
        // The id inside the file must agree with the number in its name, or the record would be
        // filed under another stage. It is compared only after a clean read, because otherwise the
        // id may not have been filled in.
        if (fits && file.id != stage) {
            context.pointer = "/id";
            context.Fail(fmt::format("stage {} is in the file of stage {}", file.id, stage));
            fits = false;
        }
        ReportFieldErrors(context, errors);
        // A rejected stage leaves no placeholder, so a record sits at list position stage - 1 only
        // if all stages before it loaded.
        if (!fits) {
            ok = false;
            continue;
        }
        MedalThresholds record;
        // Copies just the StageRecord part, the fields that the file and the record have in
        // common; the layout follows separately.
        static_cast<StageRecord&>(record) = file;
        for (auto& cells : file.layout) record.layout.push_back({std::move(cells)});
        db.boardRecords.items.push_back(std::move(record));
        // The board is kind 2, so stage 12 gets key 20012. The display number is the stage number
        // itself.
        db.stageDefinitions.items.push_back(
            {StageDefinitionTable::MakeKey(ToInt(StageKind::Board), stage), file.nameKey, stage});
    }
    return ok;
}

std::string BlockStageKey(int32_t stage) {
    return fmt::format("{}{:03}.json", GameDataFiles::kBlockStageFolder, stage);
}

// Facing names of the block stage files, in the stage's facing codes.
int32_t BlockFacingCode(const std::string& name) {
    // The position in this list is the facing code, so "left" gives 2. The order must match the
    // codes BlockRoomBlock uses.
    static const char* const kNames[] = {"up", "down", "left", "right"};
    for (int32_t i = 0; i < 4; ++i)
        if (name == kNames[i]) return i;
    // Code 0 already means up, so an unknown name needs a negative value.
    return -1;
}

int32_t BlockIdentityCode(const std::string& name) {
    if (name == "plain") return 1;
    if (name == "striped") return 2;
    if (name == "dotted") return 3;
    // Real identities start at 1, which leaves 0 free to mean an unknown name.
    return 0;
}

// A cell pair [column, row] of a block stage file.
bool ReadCell(const Json& j, int32_t& column, int32_t& row) {
    // The tests run left to right, so elements are looked at only once the value is known to be an
    // array of two. Numbers with a fraction part, even 3.0, are refused, and on failure both
    // outputs keep their old values.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        return false;
    column = j[0].get<int32_t>();
    row = j[1].get<int32_t>();
    return true;
}

// The room of a block stage file; the first fault found is described in `fault`.
bool ReadBlockRoom(const Json& j, BlockRoomLayout& room, std::string& fault) {
    // A missing key becomes a null value, which fails the array test below, so absent and wrongly
    // typed rows share one message.
    const Json& rows = j.contains("rows") ? j["rows"] : Json();
    // The comma expression sets the fault and then returns false. Each fault has the form "place:
    // message", which LoadBlockStages splits apart, so the colon and the space after it must stay.
    if (!rows.is_array() || rows.size() < 3) return fault = "/rows: three rows or more are needed", false;
    for (const Json& r : rows) {
        // Row 0 goes through the text test first, so by the time later rows are compared its
        // length can be read.
        if (!r.is_string() || r.get<std::string>().size() != rows[0].get<std::string>().size())
            return fault = "/rows: every row is a text of the same length", false;
        room.rows.push_back(r.get<std::string>());
    }
    const Json& blocks = j.contains("blocks") ? j["blocks"] : Json();
    if (!blocks.is_array() || blocks.empty()) return fault = "/blocks: a list of one block or more", false;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Json& b = blocks[i];
        BlockRoomBlock block;
        const bool cell = b.is_object() && b.contains("at") && ReadCell(b["at"], block.column, block.row);
        // A missing facing defaults to null, which is not a string, and so ends up as -1 like an
        // unknown name; the identity below works the same way with 0.
        block.facing =
            b.is_object() && b.value("facing", Json()).is_string() ? BlockFacingCode(b["facing"]) : -1;
        block.identity =
            b.is_object() && b.value("identity", Json()).is_string() ? BlockIdentityCode(b["identity"]) : 0;
        const int32_t width = static_cast<int32_t>(room.rows[0].size());
        const int32_t height = static_cast<int32_t>(room.rows.size());
        // Blocks must lie inside the outer ring of cells. In a room 8 wide and 6 high, columns 1
        // to 6 and rows 1 to 4 are accepted.
        if (!cell || block.facing < 0 || block.identity == 0 || block.column <= 0 || block.row <= 0 ||
            block.column >= width - 1 || block.row >= height - 1)
            return fault = fmt::format("/blocks/{}: an inner cell, a facing and an identity", i), false;
        room.blocks.push_back(block);
    }
    // A room may leave the hazard out, but one that is given needs both end cells.
    if (j.contains("hazard")) {
        const Json& h = j["hazard"];
        room.hasHazard = h.is_object() && h.contains("from") && h.contains("to") &&
                         ReadCell(h["from"], room.hazardFrom[0], room.hazardFrom[1]) &&
                         ReadCell(h["to"], room.hazardTo[0], room.hazardTo[1]);
        if (!room.hasHazard) return fault = "/hazard: from and to cells", false;
    }
    return true;
}

bool LoadBlockStages(const ContentReader& read, GameDatabase& db, ContentErrors& errors) {
    const StageKindCount* count = db.stageCounts.Get(StageKind::Blocks);
    // No count entry for blocks means there is nothing to load, which is not a failure.
    if (!count) return true;
    db.blockRecords.items.clear();
    bool ok = true;
    for (int32_t stage = 1; stage <= count->count; ++stage) {
        const std::string key = BlockStageKey(stage);
        std::optional<Json> j = ReadContentJson(read, key, errors);
        if (!j) {
            ok = false;
            continue;
        }
        eng::FieldContext context;
        context.file = key;
        BlockStageRecord record;
        Json fields = j->value("record", Json::object());
        // The id stands beside "record" in the file, not inside it. Copying it in lets ReadRecord
        // fill the whole record from one object.
        fields["id"] = j->value("id", Json());
        bool fits = fields.is_object() && ReadRecord(fields, record, context) && context.errors.empty();
        if (fits && record.id != stage) {
            context.pointer = "/id";
            context.Fail(fmt::format("stage {} is in the file of stage {}", record.id, stage));
            fits = false;
        }
        std::string fault;
        // The room is read only after the record's fields and id have passed, so its faults are
        // not reported on top of theirs.
        if (fits && !ReadBlockRoom(*j, record.room, fault)) {
            // Splits at the first colon: "/blocks/2: an inner cell, a facing and an identity"
            // gives the place "/blocks/2" and, two characters past the colon's position, the
            // message.
            context.pointer = fault.substr(0, fault.find(':'));
            context.Fail(fault.substr(fault.find(':') + 2));
            fits = false;
        }
        ReportFieldErrors(context, errors);
        if (!fits) {
            ok = false;
            continue;
        }
        db.blockRecords.items.push_back(std::move(record));
        db.stageDefinitions.items.push_back({StageDefinitionTable::MakeKey(ToInt(StageKind::Blocks), stage),
                                             j->value("nameKey", std::string()), stage});
    }
    return ok;
}

}  // namespace

bool LoadGameDatabase(const ContentReader& read, GameDatabase& db, ContentErrors& errors) {
    namespace F = GameDataFiles;
    bool ok = true;
    // `&=` always evaluates its right side, so each load runs even after an earlier one failed;
    // `&&` would stop at the first failure.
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
    ok &= LoadContentRecord(read, F::kWalkerSettings, db.walkerSettings, errors);
    ok &= LoadContentTable(read, F::kWalkerStages, db.walkerRecords, errors);

    StageDefinitionContentTable definitions;
    ok &= LoadContentTable(read, F::kStageDefinitions, definitions, errors);
    for (const StageDefinitionContent& d : definitions.items) {
        db.stageDefinitions.items.push_back(
            {StageDefinitionTable::MakeKey(ToInt(d.world), d.stage), d.nameKey, d.displayNumber});
    }
    // Both stage loaders read db.stageCounts, so they must come after that table's load. If it
    // stayed empty, no stage files are opened.
    ok &= LoadBoardStages(read, db, errors);
    ok &= LoadBlockStages(read, db, errors);
    return ok;
}

}  // namespace jiffy
