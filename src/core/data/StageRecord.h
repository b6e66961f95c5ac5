#pragma once
// What every stage's level record starts with: its rewards, the progress it needs before it opens and
// the three medal thresholds its result is rated against.
#include <cstdint>

#include "core/generic/RecordFields.h"

namespace jiffy {

struct StageRecord {
    int32_t id = 0;                // stage number within its kind, from 1; the table key
    int32_t pointsReward = 0;      // added to the points total at every clear
    int32_t bonusReward = 0;       // added to the bonus total at the first clear only
    int32_t requiredProgress = 0;  // bonus total needed before the stage opens
    // One, two and three medals. Time kinds: whole seconds, threshold3 the fastest. Course: amounts,
    // threshold3 the largest.
    int32_t threshold1 = 0;
    int32_t threshold2 = 0;
    int32_t threshold3 = 0;

    // Medals of a stage clock: 3 at or below threshold3, 2 at or below threshold2, 1 at or below
    // threshold1, else 0. A NaN time earns nothing.
    int RatingByTime(float seconds) const;
    // Medals of a collected amount: 3 at or above threshold3, and so on down.
    int RatingByScore(int32_t amount) const;

    template <typename R>
    static void BaseFields(RecordFields<R>& f) {
        f("id", &StageRecord::id)("pointsReward", &StageRecord::pointsReward)(
            "bonusReward", &StageRecord::bonusReward)("requiredProgress", &StageRecord::requiredProgress)(
            "threshold1", &StageRecord::threshold1)("threshold2", &StageRecord::threshold2)(
            "threshold3", &StageRecord::threshold3);
    }
};

}  // namespace jiffy
