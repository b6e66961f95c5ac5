#pragma once
// The one narrow interface through which the game reaches the store client: start-up and shutdown,
// the callback pump, the account, achievements and leaderboards. Asynchronous requests answer through
// their callback, on the main thread, inside a later call of RunCallbacks; a cancelled request never
// answers. Which implementation stands behind it is known only inside src/steam/.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace jiffy {

using SteamCallId = uint64_t;
using LeaderboardHandle = uint64_t;
using LeaderboardEntriesHandle = uint64_t;

enum class LeaderboardSortMethod : int { None = 0, Ascending = 1, Descending = 2 };
enum class LeaderboardDisplayType : int { None = 0, Numeric = 1, TimeSeconds = 2, TimeMilliSeconds = 3 };
enum class LeaderboardUploadMethod : int { None = 0, KeepBest = 1, ForceUpdate = 2 };
enum class LeaderboardDataRequest : int { Global = 0, GlobalAroundUser = 1 };

struct LeaderboardFindResult {
    LeaderboardHandle Handle = 0;
    bool Found = false;
};

struct LeaderboardUploadResult {
    bool Success = false;
    LeaderboardHandle Handle = 0;
    int32_t Score = 0;
    bool ScoreChanged = false;
    int32_t GlobalRankNew = 0;
    int32_t GlobalRankPrevious = 0;  // 0: no entry before
};

struct LeaderboardDownloadResult {
    LeaderboardHandle Handle = 0;
    LeaderboardEntriesHandle Entries = 0;
    int EntryCount = 0;
};

struct LeaderboardEntry {
    uint64_t SteamIdUser = 0;
    int32_t GlobalRank = 0;
    int32_t Score = 0;
    int DetailCount = 0;
};

class SteamClient {
public:
    template <typename T>
    using Answer = std::function<void(const T& result, bool ioFailure)>;

    virtual ~SteamClient() = default;

    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    // Delivers the answers that have come in since the last pump.
    virtual void RunCallbacks() = 0;
    virtual void SetWarningHook(std::function<void(int severity, const std::string& text)> hook) = 0;

    virtual std::string GetPersonaName() = 0;
    virtual std::string GetFriendPersonaName(uint64_t steamId) = 0;
    virtual uint64_t GetSteamId() = 0;
    // The client's language name: "english", "japanese", "schinese", "tchinese", ...
    virtual std::string GetCurrentGameLanguage() = 0;
    virtual bool IsRunningOnHandheld() = 0;

    // Each reports whether the call succeeded.
    virtual bool GetAchievement(const std::string& name, bool& achieved) = 0;
    virtual bool SetAchievement(const std::string& name) = 0;
    virtual bool ClearAchievement(const std::string& name) = 0;
    virtual bool StoreStats() = 0;

    // Requests; 0 means the request could not be sent (and will never answer).
    virtual SteamCallId FindOrCreateLeaderboard(const std::string& name, LeaderboardSortMethod sort,
                                                LeaderboardDisplayType display,
                                                Answer<LeaderboardFindResult> answer) = 0;
    virtual SteamCallId UploadLeaderboardScore(LeaderboardHandle board, LeaderboardUploadMethod method,
                                               int32_t score, std::span<const int32_t> details,
                                               Answer<LeaderboardUploadResult> answer) = 0;
    virtual SteamCallId DownloadLeaderboardEntries(LeaderboardHandle board, LeaderboardDataRequest request,
                                                   int rangeStart, int rangeEnd,
                                                   Answer<LeaderboardDownloadResult> answer) = 0;
    // Entry `index` of a download, with up to `details.size()` of its details.
    virtual bool GetDownloadedLeaderboardEntry(LeaderboardEntriesHandle entries, int index,
                                               LeaderboardEntry& entry, std::span<int32_t> details) = 0;
    // The answer of a request still outstanding is dropped.
    virtual void CancelCall(SteamCallId call) = 0;
};

// What the host hands over to start the client: the data folder and the account as the system
// knows it. The host reads the environment; nothing below does.
struct SteamStartInfo {
    std::string DataFolder;
    std::string SystemUserName;
    std::string Locale;  // as in LANG or LC_MESSAGES, e.g. "ja_JP.UTF-8"
    uint32_t AccountId = 1;
    bool Handheld = false;
};

// The client the game runs with.
std::unique_ptr<SteamClient> CreateSteamClient(const SteamStartInfo& info);

}  // namespace jiffy
