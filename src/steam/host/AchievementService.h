#pragma once
// Grants, clears and reads the eleven achievements through the store client. An achievement counts as
// granted in the cache only when both the grant and the store call succeeded.
#include <array>

#include "steam/host/AchievementId.h"

namespace jiffy {

class AchievementService {
public:
    void LoadAll();
    void Unlock(int id);
    void Clear(int id);
    void ResetAll();
    static bool IsValid(int id) { return id >= 1 && id <= kAchievementCount; }
    bool CacheLoaded() const { return cacheLoaded_; }
    void SetCacheLoaded(bool v) { cacheLoaded_ = v; }
    // The cached state; false for an id outside 1 to 11.
    bool IsAchieved(int id) const { return IsValid(id) && achievedCache_[id]; }

private:
    std::array<bool, kAchievementCount + 1> achievedCache_{};
    bool cacheLoaded_ = false;
};

}  // namespace jiffy
