/*
 * Sorts a collected amount into a course tier by testing the thresholds from the highest down.
 */
#include "core/data/LevelRecordTables.h"

namespace jiffy {

int CourseStageRecord::GetTier(int32_t amount) const {
    // With thresholds 10, 20, 30 and 40, an amount of 20 gives tier 1 and 21 gives tier 2.
    if (amount > tierThreshold4) return 4;
    if (amount > tierThreshold3) return 3;
    if (amount > tierThreshold2) return 2;
    if (amount > tierThreshold1) return 1;
    return 0;
}

}  // namespace jiffy
