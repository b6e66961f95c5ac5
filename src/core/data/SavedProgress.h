#pragma once
// What the unlock conditions on saved progress ask of the save. The save record answers through an
// implementation of this, so that conditions can be evaluated against any progress.
#include <cstdint>

#include "core/data/StageKind.h"

namespace jiffy {

struct RunStanding {
    int32_t clears = 0;
    int32_t best = 0;  // centiseconds for a timed run, points for a points run
};

class SavedProgress {
public:
    virtual ~SavedProgress() = default;
    virtual int32_t StageClearCount(StageKind kind) const = 0;  // stages of the kind cleared in all
    virtual bool IsWorldCleared(StageKind kind) const = 0;      // every stage of the world cleared
    virtual bool IsWorldTopRated(StageKind kind) const = 0;     // every stage of the world rated 3
    virtual RunStanding GetRunRecord(int32_t runId) const = 0;
    virtual int32_t SumMedalRatings() const = 0;
    virtual uint32_t CardChanges() const = 0;    // changes of the player card
    virtual uint32_t ProgressLevel() const = 0;  // the bonus total
    virtual uint32_t Points() const = 0;         // points held
    virtual uint32_t PointsSpent() const = 0;    // points spent on daily draws
};

}  // namespace jiffy
