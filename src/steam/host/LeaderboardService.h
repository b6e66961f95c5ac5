#pragma once
// One run's monthly leaderboard: finds or creates the board of the request's month, uploads the
// player's monthly best with the player card as details when there is one, then downloads the top
// three and the entries around the player into the records store. Any failed step, and any request
// left unanswered for kRequestTimeout seconds, ends the service failed; the answer of a request
// still open when the service is destroyed is dropped.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "save/data/LocalDateTime.h"
#include "steam/client/SteamClient.h"
#include "steam/host/RecordsStore.h"

namespace jiffy {

class SaveData;
class SaveRules;

class LeaderboardService : public eng::Component {
public:
    static constexpr float kRequestTimeout = 15.0f;
    static constexpr const char* kBoardNameFormat = "{:04}-{:02}-{}-{:02}";
    static constexpr const char* kBoardNameText = "run";

    // Set by the creator before Start.
    int RunId = 0;
    LocalDateTime RequestDate;
    const SaveData* Save = nullptr;
    const SaveRules* Rules = nullptr;
    RecordsStore* Store = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string BuildBoardName() const;
    bool TryGetMonthlyScore(int32_t& score) const;
    std::array<int32_t, 3> BuildDetails() const;
    bool IsScoreRun() const;

    void UploadScore(LeaderboardHandle handle, int32_t score, const std::array<int32_t, 3>& details);
    void DownloadTopEntries(LeaderboardHandle handle);
    void DownloadNearbyEntries(LeaderboardHandle handle);
    void OnLeaderboardFound(const LeaderboardFindResult& result, bool ioFailure);
    void OnScoreUploaded(const LeaderboardUploadResult& result, bool ioFailure);
    void OnTopEntriesDownloaded(const LeaderboardDownloadResult& result, bool ioFailure);
    void OnNearbyEntriesDownloaded(const LeaderboardDownloadResult& result, bool ioFailure);

    const LeaderboardFindResult& BoardHandle() const { return boardHandle_; }
    bool IsDone() const { return isDone_; }
    bool HasFailed() const { return hasFailed_; }

private:
    // Remembers the request now open, for the time-out and for cancelling.
    void Issued(SteamCallId call, const char* what);
    void Fail(const std::string& why);
    LevelRecordList ReadRows(const LeaderboardDownloadResult& result);

    LeaderboardFindResult boardHandle_;
    bool isDone_ = false;
    bool hasFailed_ = false;
    SteamCallId openCall_ = 0;
    const char* openWhat_ = "";
    double openSince_ = 0;
};

}  // namespace jiffy
