#pragma once
// Run plans and the weighted stage pools they draw from. A plan names pools and how many stages to
// draw from each; a pool lists candidate stages with weights.
#include <cstdint>
#include <vector>

#include "core/data/StageKind.h"
#include "core/generic/EntryTableAsset.h"

namespace jiffy {

// Scoring type 2 is by points (higher is better); every other value is by time in centiseconds.
constexpr int32_t kScoringByPoints = 2;

struct DrawPoolRef {
    int32_t poolId = 0;
    int32_t count = 0;  // stages to draw from that pool
    static void Fields(RecordFields<DrawPoolRef>& f) {
        f("poolId", &DrawPoolRef::poolId)("count", &DrawPoolRef::count);
    }
};

struct DrawPlan {
    int32_t id = 0;  // run id
    int32_t scoringType = 0;
    int32_t rewardPoints = 0;  // added when the run is finished
    std::vector<DrawPoolRef> poolRefs;

    bool ScoredByPoints() const { return scoringType == kScoringByPoints; }
    // Stages a run of this plan draws at most.
    int32_t StageCount() const;

    static void Fields(RecordFields<DrawPlan>& f) {
        f("id", &DrawPlan::id)("scoringType", &DrawPlan::scoringType)(
            "rewardPoints", &DrawPlan::rewardPoints)("poolRefs", &DrawPlan::poolRefs);
    }
};

struct DrawPoolEntry {
    StageKind stageKind = StageKind::None;
    int32_t stageNumber = 0;  // 1-based
    int32_t weight = 0;
    static void Fields(RecordFields<DrawPoolEntry>& f) {
        f("stageKind", &DrawPoolEntry::stageKind)("stageNumber", &DrawPoolEntry::stageNumber)(
            "weight", &DrawPoolEntry::weight);
    }
};

struct DrawPool {
    int32_t id = 0;
    std::vector<DrawPoolEntry> entries;
    static void Fields(RecordFields<DrawPool>& f) { f("id", &DrawPool::id)("entries", &DrawPool::entries); }
};

class DrawPlanTable : public EntryTableAsset<DrawPlan> {
public:
    DrawPlanTable() : EntryTableAsset("DrawPlanTable") {}
};

class DrawPoolTable : public EntryTableAsset<DrawPool> {
public:
    DrawPoolTable() : EntryTableAsset("DrawPoolTable") {}
};

}  // namespace jiffy
