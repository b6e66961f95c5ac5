/*
 * Decides whether a daily goal is met and draws each day's lineup. Four goal kinds compare one of
 * the day's counters with the item's threshold; the fifth looks at the notice bits of the other
 * goals in the lineup. Those bits therefore have to be set for the other goals before the fifth
 * can count as met.
 */
#include "core/data/ItemDatabase.h"

#include <set>

#include "engine/scene/Random.h"

namespace jiffy {

bool ItemDatabase::IsUnlocked(int32_t id, const DailyGoalState& day) const {
    const ItemDefinition* item = Get(id);
    if (!item) return false;
    // The counters are 8-bit, so a threshold above 255 cannot be reached. A kind outside the enum
    // matches no case and counts as not met.
    switch (static_cast<ItemKind>(item->kind)) {
        case ItemKind::StagesCleared:
            return day.stagesCleared >= item->threshold;
        case ItemKind::StagesTopRated:
            return day.stagesTopRated >= item->threshold;
        case ItemKind::RunsFinished:
            return day.runsFinished >= item->threshold;
        case ItemKind::DrawsMade:
            return day.drawsMade >= item->threshold;
        case ItemKind::OtherGoalsMet:
            return AreOtherGoalsMet(day);
    }
    return false;
}

bool ItemDatabase::AreOtherGoalsMet(const DailyGoalState& day) const {
    for (int32_t id : day.lineup) {
        const ItemDefinition* item = Get(id);
        // NoticeBit is false for an id outside 0 to 31, so without this skip such an id would keep
        // the goal from ever being met.
        if (!item || id < 0 || id >= kItemIdLimit) continue;
        // A goal of this kind must not wait for its own notice. A lineup with no other goals gives
        // true.
        if (static_cast<ItemKind>(item->kind) == ItemKind::OtherGoalsMet) continue;
        if (!day.NoticeBit(id)) return false;
    }
    return true;
}

std::vector<int32_t> ItemDatabase::BuildDailyLineup(eng::Random& random, bool feature1Unlocked,
                                                    bool feature3Unlocked) const {
    // Walking the distinct tiers in order gives the same lineup as walking every tier from the lowest
    // to the highest, without a long walk over tiers that no item has.
    std::set<int32_t> tiers;
    // The set sorts and removes duplicates: items of tiers 3, 1 and 1 are walked as 1, then 3.
    for (const ItemDefinition& item : items) tiers.insert(item.tier);
    std::vector<int32_t> result;
    for (int32_t tier : tiers) {
        std::vector<int32_t> candidates;
        for (const ItemDefinition& item : items) {
            if (item.tier != tier) continue;
            if (item.kind == static_cast<int32_t>(ItemKind::RunsFinished) && !feature1Unlocked) continue;
            if (item.kind == static_cast<int32_t>(ItemKind::DrawsMade) && !feature3Unlocked) continue;
            candidates.push_back(item.id);
        }
        // A tier whose items are all locked is passed over without using a random number, so the
        // lineup can be shorter than the number of tiers.
        if (candidates.empty()) continue;
        result.push_back(candidates[random.Range(0, static_cast<int>(candidates.size()))]);
    }
    return result;
}

}  // namespace jiffy
