#include "core/data/StageRecord.h"

namespace jiffy {

int StageRecord::RatingByTime(float seconds) const {
    // Comparisons with NaN are false, so a NaN time falls through to 0.
    if (seconds <= static_cast<float>(threshold3)) return 3;
    if (seconds <= static_cast<float>(threshold2)) return 2;
    if (seconds <= static_cast<float>(threshold1)) return 1;
    return 0;
}

int StageRecord::RatingByScore(int32_t amount) const {
    if (amount >= threshold3) return 3;
    if (amount >= threshold2) return 2;
    if (amount >= threshold1) return 1;
    return 0;
}

}  // namespace jiffy
