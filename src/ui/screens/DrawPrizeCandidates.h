#pragma once
// Which prizes of the daily draw can be drawn at a moment (released, and not owned yet), and whether
// any dated prize has been released since the player last saw the draw's arrivals. The draw screen
// draws among the candidates; the main menu announces the arrivals.
#include <cstdint>
#include <vector>

#include "save/data/LocalDateTime.h"

namespace jiffy {

class DailyDrawPrizeTable;
class SaveData;

struct DrawPrizeCandidates {
    // Positions in the prize list, ascending.
    static std::vector<int32_t> BuildCandidates(const DailyDrawPrizeTable& prizes, const SaveData& save,
                                                const LocalDateTime& moment);
    static bool HasNewArrivals(const DailyDrawPrizeTable& prizes, const SaveData& save,
                               const LocalDateTime& moment);
    static void MarkArrivalsSeen(SaveData& save, const LocalDateTime& moment);
    // Earlier by year, month, day, hour, minute and second.
    static bool IsEarlier(const LocalDateTime& a, const LocalDateTime& b);
};

}  // namespace jiffy
