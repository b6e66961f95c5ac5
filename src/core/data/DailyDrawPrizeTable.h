#pragma once
// The prizes of the daily draw and its two costs. The draw screen addresses the prizes by list
// position and draws among its candidates by weight; a dated prize is released at its local date and
// time (second 0).
#include <cstdint>

#include "core/generic/EntryTableAsset.h"

namespace jiffy {

enum class DrawPrizeKind : int32_t { Icon = 1, FirstTitleWord = 2, SecondTitleWord = 3 };

struct DailyDrawPrize {
    int32_t id = 0;
    int32_t kind = 0;    // DrawPrizeKind
    int32_t itemId = 0;  // the icon or title word won
    int32_t weight = 0;
    bool dated = false;
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;  // release, when dated

    static void Fields(RecordFields<DailyDrawPrize>& f) {
        using P = DailyDrawPrize;
        f("id", &P::id)("kind", &P::kind)("itemId", &P::itemId)("weight", &P::weight);
        f("dated", &P::dated, Presence::Optional)("year", &P::year, Presence::Optional)(
            "month", &P::month, Presence::Optional)("day", &P::day, Presence::Optional)(
            "hour", &P::hour, Presence::Optional)("minute", &P::minute, Presence::Optional);
    }
};

class DailyDrawPrizeTable : public EntryTableAsset<DailyDrawPrize> {
public:
    DailyDrawPrizeTable() : EntryTableAsset("DailyDrawPrizeTable") {}
};

struct DailyDrawSettings {
    int32_t regularCost = 0;    // every further draw of a calendar day
    int32_t firstDrawCost = 0;  // the first draw of a calendar day
    static void Fields(RecordFields<DailyDrawSettings>& f) {
        f("regularCost", &DailyDrawSettings::regularCost)("firstDrawCost", &DailyDrawSettings::firstDrawCost);
    }
};

}  // namespace jiffy
