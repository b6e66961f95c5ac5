#pragma once
// The level records of the six stage kinds and their tables, keyed by stage number. The board and
// sort builders read their record by list position instead (RecordAt).
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/StageRecord.h"
#include "core/generic/EntryTableAsset.h"

namespace jiffy {

// A walker stage's record (kind 1): the common fields only, rated by time.
struct MedalThresholdsC : StageRecord {
    static void Fields(RecordFields<MedalThresholdsC>& f) { BaseFields(f); }
};

struct BoardCellSpec {
    int32_t kind = 0;  // BoardCellKind
    int32_t power = 0;
    static void Fields(RecordFields<BoardCellSpec>& f) {
        f("kind", &BoardCellSpec::kind)("power", &BoardCellSpec::power);
    }
};

struct BoardColumnSpec {
    std::vector<BoardCellSpec> cells;  // row 0 first
    static void Fields(RecordFields<BoardColumnSpec>& f) { f("cells", &BoardColumnSpec::cells); }
};

// A board stage's record (kind 2): rated by time, with the board's starting layout, left to right;
// the first cell of the first column is the player's piece.
struct MedalThresholds : StageRecord {
    std::vector<BoardColumnSpec> layout;
    static void Fields(RecordFields<MedalThresholds>& f) {
        BaseFields(f);
        f("layout", &MedalThresholds::layout);
    }
};

// One block of a block room: its cell (column, row from the top left), its facing (up 0, down 1,
// left 2, right 3) and its identity (1 plain, 2 striped, 3 dotted).
struct BlockRoomBlock {
    int32_t column = 0, row = 0;
    int32_t facing = 0;
    int32_t identity = 1;
};

// The room of a block stage: one text row per row of cells from the far side, the blocks in the order
// they register, and the patrolling hazard's walk when there is one.
struct BlockRoomLayout {
    std::vector<std::string> rows;
    std::vector<BlockRoomBlock> blocks;
    bool hasHazard = false;
    int32_t hazardFrom[2] = {0, 0};
    int32_t hazardTo[2] = {0, 0};
};

// A block stage's record (kind 3): rated by time; `variant` is the push rule (1 forward only, 2
// backward only, else both). The room comes with the stage file, not from the record's fields.
struct BlockStageRecord : StageRecord {
    int32_t variant = 0;
    BlockRoomLayout room;
    static void Fields(RecordFields<BlockStageRecord>& f) {
        BaseFields(f);
        f("variant", &BlockStageRecord::variant);
    }
};

// A course stage's record (kind 4): rated by the collected amount, with the four tier thresholds that
// pick the course end and the amount that fills the gauge.
struct CourseStageRecord : StageRecord {
    int32_t tierThreshold1 = 0;
    int32_t tierThreshold2 = 0;
    int32_t tierThreshold3 = 0;
    int32_t tierThreshold4 = 0;
    int32_t gaugeMax = 0;

    // Tier 0 to 4; an amount equal to a tier threshold stays in the tier below.
    int GetTier(int32_t amount) const;

    static void Fields(RecordFields<CourseStageRecord>& f) {
        BaseFields(f);
        f("tierThreshold1", &CourseStageRecord::tierThreshold1)(
            "tierThreshold2", &CourseStageRecord::tierThreshold2)("tierThreshold3",
                                                                  &CourseStageRecord::tierThreshold3)(
            "tierThreshold4", &CourseStageRecord::tierThreshold4)("gaugeMax", &CourseStageRecord::gaugeMax);
    }
};

// One container's starting contents: colour values, entry 0 at the bottom; 0 is no colour.
struct SortContainerRow {
    std::vector<int32_t> colours;
    static void Fields(RecordFields<SortContainerRow>& f) { f("colours", &SortContainerRow::colours); }
};

// A sorting puzzle's record (kinds 5 and 6 share the shape): rated by time, with the containers'
// starting contents, left to right.
struct SortLevelRecord : StageRecord {
    std::vector<SortContainerRow> containers;
    template <typename R>
    static void SortFields(RecordFields<R>& f) {
        BaseFields(f);
        f("containers", &SortLevelRecord::containers);
    }
};
struct SortLevelRecordB : SortLevelRecord {  // kind 5, by amounts
    static void Fields(RecordFields<SortLevelRecordB>& f) { SortFields(f); }
};
struct SortLevelRecordA : SortLevelRecord {  // kind 6, by units
    static void Fields(RecordFields<SortLevelRecordA>& f) { SortFields(f); }
};

// A level table: the records of one kind by stage number.
template <typename TRecord>
class LevelRecordTable : public EntryTableAsset<TRecord> {
public:
    explicit LevelRecordTable(std::string name) : EntryTableAsset<TRecord>(std::move(name)) {}
    // The record at a 0-based list position; past the end (or negative), the first record; null for an
    // empty table.
    const TRecord* RecordAt(int position) const {
        const auto& items = this->items;
        if (items.empty()) return nullptr;
        if (position < 0 || position >= static_cast<int>(items.size())) position = 0;
        return &items[position];
    }
};

struct WalkerRecordTable : LevelRecordTable<MedalThresholdsC> {
    WalkerRecordTable() : LevelRecordTable("WalkerRecordTable") {}
};
// The board's level records (kind 2).
struct LevelRegistryA : LevelRecordTable<MedalThresholds> {
    LevelRegistryA() : LevelRecordTable("LevelRegistryA") {}
};
struct BlockRecordTable : LevelRecordTable<BlockStageRecord> {
    BlockRecordTable() : LevelRecordTable("BlockRecordTable") {}
};
struct CourseRecordTable : LevelRecordTable<CourseStageRecord> {
    CourseRecordTable() : LevelRecordTable("CourseRecordTable") {}
};
struct SortRecordTableB : LevelRecordTable<SortLevelRecordB> {
    SortRecordTableB() : LevelRecordTable("SortRecordTableB") {}
};
struct SortRecordTableA : LevelRecordTable<SortLevelRecordA> {
    SortRecordTableA() : LevelRecordTable("SortRecordTableA") {}
};

}  // namespace jiffy
