#pragma once
// The rows of one download, in download order.
#include <vector>

#include "steam/host/LeaderboardRow.h"

namespace jiffy {

struct LevelRecordList {
    std::vector<LeaderboardRow> Rows;
};

}  // namespace jiffy
