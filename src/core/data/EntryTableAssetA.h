#pragma once
// EntryTableAssetA is the table of achievement links: which unlock condition grants which of the
// eleven achievements, keyed by the condition id.
#include <cstdint>

#include "core/generic/EntryTableAsset.h"

namespace jiffy {

struct AchievementLink {
    int32_t conditionId = 0;
    int32_t achievementId = 0;  // 1 to 11
    static void Fields(RecordFields<AchievementLink>& f) {
        f("conditionId", &AchievementLink::conditionId)("achievementId", &AchievementLink::achievementId);
    }
};

struct AchievementLinkKey {
    int32_t operator()(const AchievementLink& link) const { return link.conditionId; }
};

class EntryTableAssetA : public EntryTableAsset<AchievementLink, int32_t, AchievementLinkKey> {
public:
    EntryTableAssetA() : EntryTableAsset("EntryTableAssetA (achievement links)") {}
};

}  // namespace jiffy
