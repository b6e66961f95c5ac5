#pragma once
// The stage order of one run: drawn by weight from the plan's pools when the run starts, never the
// same stage twice, then walked stage by stage.
#include <cstdint>
#include <vector>

#include "core/data/DrawPlanTable.h"
#include "core/data/StageKind.h"

namespace eng {
class Random;
}

namespace jiffy {

struct DrawPick {
    StageKind stageKind = StageKind::None;
    int32_t stageNumber = 0;  // 1-based
};

class RandomDrawSequence {
public:
    std::vector<DrawPick> picks;
    int32_t planId = 0;
    int32_t cursor = 0;  // position of the stage being played

    // Draws a new order for the plan and rewinds to its first stage.
    void Start(int32_t planId, const DrawPlanTable& plans, const DrawPoolTable& pools, eng::Random& random);
    void Advance();
    bool IsFinished() const;
    // The pick at min(cursor, last); StageKind::None and 0 for an empty order.
    StageKind GetStageKind() const;
    int32_t GetStageIndex() const;  // the 1-based stage number

    // For every pool of the plan in turn, `count` stages by weight among those not drawn yet. A plan
    // or pool that does not exist is logged and draws nothing.
    static std::vector<DrawPick> Build(int32_t planId, const DrawPlanTable& plans, const DrawPoolTable& pools,
                                       eng::Random& random);
    // A uniform integer below the sum of the weights, then the candidates in order, each weight above
    // 0 subtracted until the value falls below 0. Null for no candidate with a positive weight.
    static const DrawPoolEntry* PickWeighted(const std::vector<const DrawPoolEntry*>& candidates,
                                             eng::Random& random);

    // The walk of PickWeighted for a given draw value.
    static const DrawPoolEntry* EntryAt(const std::vector<const DrawPoolEntry*>& candidates, int64_t value);

private:
    const DrawPick* Current() const;
};

}  // namespace jiffy
