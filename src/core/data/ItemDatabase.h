#pragma once
// The daily goals: clear stages, clear them with three medals, finish runs, make draws, or meet every
// other goal of the day. Each day a lineup of one goal per tier is drawn and kept in the save.
#include <cstdint>
#include <string>
#include <vector>

#include "core/generic/EntryTableAsset.h"

namespace eng {
class Random;
}

namespace jiffy {

enum class ItemKind : int32_t {
    StagesCleared = 1,
    StagesTopRated = 2,
    RunsFinished = 3,
    DrawsMade = 4,
    OtherGoalsMet = 5,
};

// Item ids are bits of the save's 32-bit notice mask.
constexpr int32_t kItemIdLimit = 32;

struct ItemDefinition {
    int32_t id = 0;
    std::string nameKey;
    std::string descriptionKey;  // formats the threshold in as argument 0
    int32_t kind = 0;            // ItemKind
    int32_t threshold = 0;
    int32_t rewardPoints = 0;
    bool needsFeature1 = false;  // listed only while main-menu feature 1 is unlocked
    int32_t tier = 0;            // the lineup takes one goal of each tier

    static void Fields(RecordFields<ItemDefinition>& f) {
        using I = ItemDefinition;
        f("id", &I::id)("nameKey", &I::nameKey)("descriptionKey", &I::descriptionKey)("kind", &I::kind)(
            "threshold", &I::threshold)("rewardPoints", &I::rewardPoints)("needsFeature1", &I::needsFeature1)(
            "tier", &I::tier);
    }
};

// Today's counters and lineup as the save holds them.
struct DailyGoalState {
    uint8_t stagesCleared = 0;   // single stages cleared today, outside a run
    uint8_t stagesTopRated = 0;  // of those, cleared with three medals
    uint8_t runsFinished = 0;
    uint8_t drawsMade = 0;
    std::vector<int32_t> lineup;  // today's goal ids
    uint32_t noticeBits = 0;      // goals already announced, by id

    bool NoticeBit(int32_t id) const { return id >= 0 && id < kItemIdLimit && ((noticeBits >> id) & 1u); }
};

class ItemDatabase : public EntryTableAsset<ItemDefinition> {
public:
    ItemDatabase() : EntryTableAsset("ItemDatabase") {}

    // Whether the goal is met now; false when no item has the id.
    bool IsUnlocked(int32_t id, const DailyGoalState& day) const;
    // Every goal of today's lineup other than those of kind 5 has been announced. A lineup id that no
    // item has (or that cannot be a goal) is skipped: the save may hold anything.
    bool AreOtherGoalsMet(const DailyGoalState& day) const;
    // One goal per tier, lowest tier first, picked uniformly among the tier's items; run goals need
    // feature 1, draw goals feature 3. A tier without a candidate adds nothing.
    std::vector<int32_t> BuildDailyLineup(eng::Random& random, bool feature1Unlocked,
                                          bool feature3Unlocked) const;
};

}  // namespace jiffy
