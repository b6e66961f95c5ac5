/*
 * Filters the prize list by release time and ownership, and compares releases with a stamp kept in
 * the save. HasNewArrivals builds on BuildCandidates, so an owned prize taken out there doesn't
 * count as an arrival. MarkArrivalsSeen writes the stamp that later HasNewArrivals calls compare
 * against.
 */
#include "ui/screens/DrawPrizeCandidates.h"

#include <algorithm>
#include <tuple>

#include "core/data/DailyDrawPrizeTable.h"
#include "save/data/SaveData.h"

namespace jiffy {
namespace {

// Releases have minute precision; zero seconds puts them at the start of their minute.
LocalDateTime ReleaseOf(const DailyDrawPrize& p) {
    return {p.year, p.month, p.day, p.hour, p.minute, 0};
}

// Owning an item takes one prize of it out of the draw, however often the list holds it.
void RemoveOwned(std::vector<int32_t>& candidates, const std::vector<DailyDrawPrize>& list,
                 const std::vector<int32_t>& owned, DrawPrizeKind kind) {
    for (int32_t id : owned) {
        // Takes the first match still left, so an id listed twice in `owned` removes two prizes of
        // that item if there are two.
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](int32_t pos) {
            return list[pos].kind == static_cast<int32_t>(kind) && list[pos].itemId == id;
        });
        if (it != candidates.end()) candidates.erase(it);
    }
}

}  // namespace

bool DrawPrizeCandidates::IsEarlier(const LocalDateTime& a, const LocalDateTime& b) {
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

std::vector<int32_t> DrawPrizeCandidates::BuildCandidates(const DailyDrawPrizeTable& prizes,
                                                          const SaveData& save, const LocalDateTime& moment) {
    const std::vector<DailyDrawPrize>& list = prizes.items;
    std::vector<int32_t> candidates;
    // A prize released at 10:00 is in at exactly 10:00:00 and out at 9:59:59; an undated one is in
    // at any moment.
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i)
        if (!list[i].dated || !IsEarlier(moment, ReleaseOf(list[i]))) candidates.push_back(i);
    RemoveOwned(candidates, list, save.IconIds, DrawPrizeKind::Icon);
    RemoveOwned(candidates, list, save.TitleFirstWordIds, DrawPrizeKind::FirstTitleWord);
    RemoveOwned(candidates, list, save.TitleSecondWordIds, DrawPrizeKind::SecondTitleWord);
    return candidates;
}

bool DrawPrizeCandidates::HasNewArrivals(const DailyDrawPrizeTable& prizes, const SaveData& save,
                                         const LocalDateTime& moment) {
    // Year 0 means no stamp yet, and then any dated candidate counts as new.
    const bool stamped = save.PrizeNoticeYear != 0;
    const LocalDateTime seen{save.PrizeNoticeYear, save.PrizeNoticeMonth,  save.PrizeNoticeDay,
                             save.PrizeNoticeHour, save.PrizeNoticeMinute, 0};
    for (int32_t pos : BuildCandidates(prizes, save, moment)) {
        const DailyDrawPrize& p = prizes.items[pos];
        if (p.dated && (!stamped || IsEarlier(seen, ReleaseOf(p)))) return true;
    }
    return false;
}

// Dropping the seconds loses nothing: after a look at 10:05:40 the stamp is 10:05, so a 10:05
// release is old and a 10:06 one is new.
void DrawPrizeCandidates::MarkArrivalsSeen(SaveData& save, const LocalDateTime& moment) {
    save.PrizeNoticeYear = static_cast<int16_t>(moment.year);
    save.PrizeNoticeMonth = static_cast<uint8_t>(moment.month);
    save.PrizeNoticeDay = static_cast<uint8_t>(moment.day);
    save.PrizeNoticeHour = static_cast<uint8_t>(moment.hour);
    save.PrizeNoticeMinute = static_cast<uint8_t>(moment.minute);
}

}  // namespace jiffy
