#pragma once
// The downloaded leaderboard rows by run id: the global top three and the entries around the player.
#include <map>

#include "steam/host/LevelRecordList.h"

namespace jiffy {

struct RecordsStore {
    std::map<int, LevelRecordList> TopEntries;
    std::map<int, LevelRecordList> NearbyEntries;

    void Clear() {
        TopEntries.clear();
        NearbyEntries.clear();
    }
};

}  // namespace jiffy
