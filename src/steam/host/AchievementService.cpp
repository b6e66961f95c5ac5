#include "steam/host/AchievementService.h"

#include <string>

#include "engine/scene/Log.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {

void AchievementService::LoadAll() {
    SteamClient* client = SteamApiHost::Client();
    if (!client) return;
    for (int id = 1; id <= kAchievementCount; ++id) {
        const std::string name(AchievementName(id));
        bool achieved = false;
        if (!client->GetAchievement(name, achieved)) {
            eng::Log::Warning("AchievementService: cannot read {}", name);
            achieved = false;
        }
        achievedCache_[id] = achieved;
        if (achieved) eng::Log::Info("AchievementService: {} is achieved", name);
    }
    cacheLoaded_ = true;
}

void AchievementService::Unlock(int id) {
    SteamClient* client = SteamApiHost::Client();
    if (!client || !IsValid(id)) return;
    const std::string name(AchievementName(id));
    const bool set = client->SetAchievement(name);
    const bool stored = set && client->StoreStats();
    if (!stored) {
        eng::Log::Warning("AchievementService: granting {} failed", name);
        return;
    }
    eng::Log::Info("AchievementService: granted {}", name);
    if (cacheLoaded_) achievedCache_[id] = true;
}

void AchievementService::Clear(int id) {
    SteamClient* client = SteamApiHost::Client();
    if (!client || !IsValid(id)) return;
    const std::string name(AchievementName(id));
    const bool cleared = client->ClearAchievement(name);
    const bool stored = cleared && client->StoreStats();
    if (!stored) {
        eng::Log::Warning("AchievementService: clearing {} failed", name);
        return;
    }
    eng::Log::Info("AchievementService: cleared {}", name);
    if (cacheLoaded_) achievedCache_[id] = false;
}

void AchievementService::ResetAll() {
    SteamClient* client = SteamApiHost::Client();
    if (!client) return;
    for (int id = 1; id <= kAchievementCount; ++id)
        client->ClearAchievement(std::string(AchievementName(id)));
    if (!client->StoreStats()) eng::Log::Warning("AchievementService: storing the reset failed");
}

}  // namespace jiffy
