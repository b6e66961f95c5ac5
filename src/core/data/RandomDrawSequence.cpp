/*
 * Draws the order of stages for a run and keeps a cursor into it. Start gets the picks from Build
 * and sets the cursor to 0; Advance then moves it until IsFinished holds, while the stage getters
 * read through Current. Build fills the order pool by pool, with PickWeighted and EntryAt turning
 * one random number into one entry.
 */
#include "core/data/RandomDrawSequence.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"

namespace jiffy {

int32_t DrawPlan::StageCount() const {
    int64_t n = 0;
    // A negative count adds nothing, just as it draws nothing in Build. The total is an upper
    // bound, since Build leaves a pool early when it runs out.
    for (const DrawPoolRef& r : poolRefs) n += std::max(r.count, 0);
    return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

void RandomDrawSequence::Start(int32_t id, const DrawPlanTable& plans, const DrawPoolTable& pools,
                               eng::Random& random) {
    planId = id;
    cursor = 0;
    picks = Build(id, plans, pools, random);
}

void RandomDrawSequence::Advance() {
    if (cursor < static_cast<int32_t>(picks.size())) ++cursor;
}

bool RandomDrawSequence::IsFinished() const {
    return cursor >= static_cast<int32_t>(picks.size());
}

const DrawPick* RandomDrawSequence::Current() const {
    if (picks.empty()) return nullptr;
    // Advance stops one past the end, so with three picks a cursor of 3 still yields index 2, the
    // last stage.
    size_t at = std::min(static_cast<size_t>(std::max(cursor, 0)), picks.size() - 1);
    return &picks[at];
}

StageKind RandomDrawSequence::GetStageKind() const {
    const DrawPick* p = Current();
    return p ? p->stageKind : StageKind::None;
}

int32_t RandomDrawSequence::GetStageIndex() const {
    const DrawPick* p = Current();
    return p ? p->stageNumber : 0;
}

std::vector<DrawPick> RandomDrawSequence::Build(int32_t planId, const DrawPlanTable& plans,
                                                const DrawPoolTable& pools, eng::Random& random) {
    std::vector<DrawPick> result;
    const DrawPlan* plan = plans.Get(planId);
    if (!plan) {
        eng::Log::Error("RandomDrawSequence: no run plan {}", planId);
        return result;
    }
    // Reads result as it grows, so a stage drawn from one pool is also barred from later pools
    // that list it.
    auto drawn = [&result](const DrawPoolEntry& e) {
        return std::any_of(result.begin(), result.end(), [&e](const DrawPick& p) {
            return p.stageKind == e.stageKind && p.stageNumber == e.stageNumber;
        });
    };
    for (const DrawPoolRef& ref : plan->poolRefs) {
        const DrawPool* pool = pools.Get(ref.poolId);
        if (!pool) {
            eng::Log::Error("RandomDrawSequence: run plan {} names pool {}, which does not exist", planId,
                            ref.poolId);
            continue;
        }
        for (int32_t n = 0; n < ref.count; ++n) {
            std::vector<const DrawPoolEntry*> candidates;
            for (const DrawPoolEntry& e : pool->entries) {
                if (!drawn(e)) candidates.push_back(&e);
            }
            const DrawPoolEntry* pick = PickWeighted(candidates, random);
            if (!pick) break;  // nothing left to draw from this pool
            result.push_back({pick->stageKind, pick->stageNumber});
        }
    }
    return result;
}

const DrawPoolEntry* RandomDrawSequence::PickWeighted(const std::vector<const DrawPoolEntry*>& candidates,
                                                      eng::Random& random) {
    int64_t sum = 0;
    // Only the weights the walk counts: a negative one would shrink the range and starve later entries.
    for (const DrawPoolEntry* e : candidates) sum += std::max(e->weight, 0);
    sum = std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max());
    // With no positive weight the sum is 0, and EntryAt returns null whatever number comes back.
    return EntryAt(candidates, random.Range(0, static_cast<int>(sum)));
}

const DrawPoolEntry* RandomDrawSequence::EntryAt(const std::vector<const DrawPoolEntry*>& candidates,
                                                 int64_t x) {
    for (const DrawPoolEntry* e : candidates) {
        if (e->weight <= 0) continue;
        // With weights 5, 0 and 3, values 0 to 4 give the first entry and 5 to 7 the third: 5 - 5
        // is 0, not yet below 0, then 0 - 3 is.
        x -= e->weight;
        if (x < 0) return e;
    }
    return nullptr;
}

}  // namespace jiffy
