#pragma once
// The store client as this machine provides it: the account is the system user (name and language
// overridable in the data folder's profile.json), and achievements and leaderboards are files in the
// data folder's local-store/, shared by every account of the machine. Leaderboards hold only the
// entries that this machine's accounts uploaded. Answers come in a later pump than their request.
// Tests can make any call fail or never answer.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "steam/client/SteamClient.h"

namespace jiffy {

enum class SteamCall {
    Init,
    GetAchievement,
    SetAchievement,
    ClearAchievement,
    StoreStats,
    FindLeaderboard,
    UploadScore,
    DownloadEntries,
    GetDownloadedEntry,
};

enum class SteamFault {
    None,
    Fail,         // the call reports failure (an I/O failure for a request)
    NeverAnswer,  // a request is accepted and never answered
};

class LocalSteamClient : public SteamClient {
public:
    explicit LocalSteamClient(SteamStartInfo info);

    void SetFault(SteamCall call, SteamFault fault) { faults_[call] = fault; }
    int PendingAnswers() const { return static_cast<int>(pending_.size()); }

    bool Init() override;
    void Shutdown() override;
    void RunCallbacks() override;
    void SetWarningHook(std::function<void(int, const std::string&)> hook) override {
        warning_ = std::move(hook);
    }

    std::string GetPersonaName() override { return personaName_; }
    std::string GetFriendPersonaName(uint64_t steamId) override;
    uint64_t GetSteamId() override { return SteamIdOf(info_.AccountId); }
    std::string GetCurrentGameLanguage() override { return language_; }
    bool IsRunningOnHandheld() override { return handheld_; }

    bool GetAchievement(const std::string& name, bool& achieved) override;
    bool SetAchievement(const std::string& name) override;
    bool ClearAchievement(const std::string& name) override;
    bool StoreStats() override;

    SteamCallId FindOrCreateLeaderboard(const std::string& name, LeaderboardSortMethod sort,
                                        LeaderboardDisplayType display,
                                        Answer<LeaderboardFindResult> answer) override;
    SteamCallId UploadLeaderboardScore(LeaderboardHandle board, LeaderboardUploadMethod method, int32_t score,
                                       std::span<const int32_t> details,
                                       Answer<LeaderboardUploadResult> answer) override;
    SteamCallId DownloadLeaderboardEntries(LeaderboardHandle board, LeaderboardDataRequest request,
                                           int rangeStart, int rangeEnd,
                                           Answer<LeaderboardDownloadResult> answer) override;
    bool GetDownloadedLeaderboardEntry(LeaderboardEntriesHandle entries, int index, LeaderboardEntry& entry,
                                       std::span<int32_t> details) override;
    void CancelCall(SteamCallId call) override;

    static uint64_t SteamIdOf(uint32_t accountId);
    // The client language name for a locale text such as "zh_TW.UTF-8".
    static std::string LanguageFromLocale(const std::string& locale);

private:
    struct Pending {
        std::function<void()> deliver;
        bool seen = false;
    };
    struct DownloadedRow {
        LeaderboardEntry entry;
        std::vector<int32_t> details;
    };

    bool Faulted(SteamCall call) const;
    bool NeverAnswers(SteamCall call) const;
    SteamCallId Queue(SteamCall call, std::function<void()> deliver);
    std::filesystem::path StoreFolder() const;
    nlohmann::json LoadJson(const std::string& file) const;
    bool SaveJson(const std::string& file, const nlohmann::json& j);
    std::string BoardName(LeaderboardHandle board) const;
    // The board's entries, best first.
    static std::vector<nlohmann::json> Ranked(const nlohmann::json& board);
    void Warn(const std::string& text);

    SteamStartInfo info_;
    std::string personaName_;
    std::string language_;
    bool handheld_ = false;
    bool started_ = false;
    std::map<SteamCall, SteamFault> faults_;
    std::function<void(int, const std::string&)> warning_;
    std::set<std::string> achieved_;
    std::map<SteamCallId, Pending> pending_;
    SteamCallId nextCall_ = 1;
    std::vector<std::string> boards_;  // handle - 1 -> board name
    std::map<LeaderboardEntriesHandle, std::vector<DownloadedRow>> downloads_;
    LeaderboardEntriesHandle nextEntries_ = 1;
    std::map<uint64_t, std::string> knownNames_;
};

}  // namespace jiffy
