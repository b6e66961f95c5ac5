/*
 * Answers stage questions by turning a stage kind into the record table that holds it.
 * GetStageRecord and RecordsOf each carry that mapping as a switch, so a change to the kinds must
 * touch both. The reward, progress and rating getters go through RecordOrLog and turn a null
 * record into 0. CountOf stands apart: it reads the stage count table, not the record lists.
 */
#include "core/data/GameDatabase.h"

#include "engine/scene/Log.h"

namespace jiffy {
namespace {

// The tables hold different record types, so each element is passed on as a pointer to its
// StageRecord base. The pointers aim into the table's own list and dangle once that list grows or
// is cleared.
template <typename Table>
std::vector<const StageRecord*> Common(const Table& table) {
    std::vector<const StageRecord*> out;
    for (const auto& r : table.items) out.push_back(&r);
    return out;
}

}  // namespace

const StageRecord* GameDatabase::GetStageRecord(StageKind kind, int32_t stage) const {
    switch (kind) {
        case StageKind::Walkers:
            return walkerRecords.Get(stage);
        case StageKind::Board:
            return boardRecords.Get(stage);
        case StageKind::Blocks:
            return blockRecords.Get(stage);
        case StageKind::Course:
            return courseRecords.Get(stage);
        // The letters cross over here: Amounts reads table B and Units table A. RecordsOf must
        // keep the same pairing.
        case StageKind::Amounts:
            return sortRecordsB.Get(stage);
        case StageKind::Units:
            return sortRecordsA.Get(stage);
        case StageKind::None:
            break;
    }
    return nullptr;
}

std::vector<const StageRecord*> GameDatabase::RecordsOf(StageKind kind) const {
    switch (kind) {
        case StageKind::Walkers:
            return Common(walkerRecords);
        case StageKind::Board:
            return Common(boardRecords);
        case StageKind::Blocks:
            return Common(blockRecords);
        case StageKind::Course:
            return Common(courseRecords);
        case StageKind::Amounts:
            return Common(sortRecordsB);
        case StageKind::Units:
            return Common(sortRecordsA);
        case StageKind::None:
            break;
    }
    return {};
}

const StageRecord* GameDatabase::RecordOrLog(StageKind kind, int32_t stage, const char* what) const {
    if (!IsStageKind(kind)) return nullptr;
    const StageRecord* r = GetStageRecord(kind, stage);
    // Reached for real kinds only, so callers may ask about StageKind::None without filling the
    // log.
    if (!r)
        eng::Log::Error("GameDatabase: {} of {} stage {}: no such stage", what, StageKindName(kind), stage);
    return r;
}

int32_t GameDatabase::GetPointsReward(StageKind kind, int32_t stage) const {
    const StageRecord* r = RecordOrLog(kind, stage, "points reward");
    return r ? r->pointsReward : 0;
}

int32_t GameDatabase::GetBonusReward(StageKind kind, int32_t stage) const {
    const StageRecord* r = RecordOrLog(kind, stage, "bonus reward");
    return r ? r->bonusReward : 0;
}

int32_t GameDatabase::GetRequiredProgress(StageKind kind, int32_t stage) const {
    const StageRecord* r = RecordOrLog(kind, stage, "required progress");
    return r ? r->requiredProgress : 0;
}

int32_t GameDatabase::GetStageRating(StageKind kind, int32_t stage, float stageTime,
                                     int32_t stageAmount) const {
    const StageRecord* r = RecordOrLog(kind, stage, "rating");
    if (!r) return 0;
    // Course stages ignore the time and the other kinds ignore the amount, so a caller may pass
    // both whatever the kind.
    return kind == StageKind::Course ? r->RatingByScore(stageAmount) : r->RatingByTime(stageTime);
}

int32_t GameDatabase::CountOf(StageKind kind) const {
    const StageKindCount* c = stageCounts.Get(kind);
    return c ? c->count : 0;
}

}  // namespace jiffy
