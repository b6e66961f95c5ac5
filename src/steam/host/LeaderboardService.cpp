/*
 * Works through a chain of asynchronous store requests, one open at a time: find the board, upload
 * if there is a monthly score, download the top entries, then the nearby ones. Each answer handler
 * starts the next request, and Issued records it so that Update can time it out and Fail or
 * OnDestroy can cancel it. Each path ends with isDone_ set, which the owner polls; failure also
 * sets hasFailed_.
 */
#include "steam/host/LeaderboardService.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "save/data/SaveRules.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {

// Zero padding keeps the name fixed in shape: run 7 in March 2024 gives "2024-03-run-07". A new
// month therefore means a new board.
std::string LeaderboardService::BuildBoardName() const {
    return fmt::format(kBoardNameFormat, RequestDate.year, RequestDate.month, kBoardNameText, RunId);
}

// Without rules each run is treated as a time run, which sorts ascending.
bool LeaderboardService::IsScoreRun() const {
    return Rules && Rules->IsScoreRun(RunId);
}

// The stored best counts only if the run was cleared at least once and the best dates from the
// request's month; an older best must not reach this month's board. On false the score is 0.
bool LeaderboardService::TryGetMonthlyScore(int32_t& score) const {
    score = 0;
    const RunRecord* record = Save ? Save->GetRunRecord(RunId) : nullptr;
    if (!record || record->Clears < 1 || !record->MonthlyDate.SameMonthAs(RequestDate)) return false;
    score = record->MonthlyBest;
    return true;
}

// Without a save the details are 1, 1, 1, the same values ReadRows fills in for missing ones.
std::array<int32_t, 3> LeaderboardService::BuildDetails() const {
    if (!Save) return {1, 1, 1};
    return {Save->PlayerCard.First, Save->PlayerCard.Second, Save->PlayerCard.Third};
}

// Each request restarts the clock, so the limit holds for one request and not for the whole chain.
// A call id of 0 means nothing was sent and no answer will come, so the service fails at once.
void LeaderboardService::Issued(SteamCallId call, const char* what) {
    openCall_ = call;
    openWhat_ = what;
    openSince_ = GetWorld().GetTime().unscaledTime;
    if (call == 0) Fail(fmt::format("run {}: the {} request could not be sent", RunId, what));
}

// Ends the service and cancels a request that is still open, so that its answer doesn't arrive
// later. The answer handlers clear openCall_ before they call this, so an answered call isn't
// cancelled.
void LeaderboardService::Fail(const std::string& why) {
    eng::Log::Warning("LeaderboardService: {}", why);
    if (SteamClient* client = SteamApiHost::Client(); client && openCall_ != 0) client->CancelCall(openCall_);
    openCall_ = 0;
    hasFailed_ = true;
    isDone_ = true;
}

void LeaderboardService::Start() {
    SteamClient* client = SteamApiHost::Client();
    if (!client) return Fail(fmt::format("run {}: no store client", RunId));
    // The callbacks hold a handle and not a bare pointer, because the component may be destroyed
    // before the answer comes; the handle then tests false and the answer is ignored.
    eng::Handle<LeaderboardService> self(this);
    // Higher is better for scores and lower is better for times, so rank 1 is the best result on
    // both kinds of board.
    const auto sort = IsScoreRun() ? LeaderboardSortMethod::Descending : LeaderboardSortMethod::Ascending;
    Issued(client->FindOrCreateLeaderboard(BuildBoardName(), sort, LeaderboardDisplayType::Numeric,
                                           [self](const LeaderboardFindResult& r, bool io) {
                                               if (self) self->OnLeaderboardFound(r, io);
                                           }),
           "find");
}

void LeaderboardService::Update() {
    if (isDone_ || openCall_ == 0) return;
    // Unscaled time keeps the limit running when game time is slowed or paused. Exactly 15 s still
    // passes; only more fails.
    if (GetWorld().GetTime().unscaledTime - openSince_ > kRequestTimeout)
        Fail(fmt::format("run {}: the {} request was not answered in {} s", RunId, openWhat_,
                         kRequestTimeout));
}

void LeaderboardService::OnDestroy() {
    if (SteamClient* client = SteamApiHost::Client(); client && openCall_ != 0) client->CancelCall(openCall_);
    openCall_ = 0;
}

void LeaderboardService::OnLeaderboardFound(const LeaderboardFindResult& result, bool ioFailure) {
    openCall_ = 0;
    if (isDone_) return;
    if (ioFailure || !result.Found) return Fail(fmt::format("run {}: board not found", RunId));
    // Kept because the handlers of later steps aren't given the board's handle and read it from
    // here.
    boardHandle_ = result;
    int32_t score = 0;
    if (TryGetMonthlyScore(score)) {
        UploadScore(result.Handle, score, BuildDetails());
    } else {
        DownloadTopEntries(result.Handle);
    }
}

void LeaderboardService::UploadScore(LeaderboardHandle handle, int32_t score,
                                     const std::array<int32_t, 3>& details) {
    SteamClient* client = SteamApiHost::Client();
    if (!client) return Fail(fmt::format("run {}: no store client", RunId));
    eng::Log::Info("LeaderboardService: run {} uploads {}", RunId, score);
    eng::Handle<LeaderboardService> self(this);
    // KeepBest leaves a better score already on the board in place, so an upload can succeed with
    // ScoreChanged false. That isn't a failure, and the chain goes on to the downloads.
    Issued(client->UploadLeaderboardScore(handle, LeaderboardUploadMethod::KeepBest, score, details,
                                          [self](const LeaderboardUploadResult& r, bool io) {
                                              if (self) self->OnScoreUploaded(r, io);
                                          }),
           "upload");
}

void LeaderboardService::OnScoreUploaded(const LeaderboardUploadResult& result, bool ioFailure) {
    openCall_ = 0;
    if (isDone_) return;
    if (ioFailure || !result.Success) return Fail(fmt::format("run {}: upload failed", RunId));
    eng::Log::Info("LeaderboardService: run {} score {}, changed {}, rank {} (was {})", RunId, result.Score,
                   result.ScoreChanged, result.GlobalRankNew, result.GlobalRankPrevious);
    DownloadTopEntries(boardHandle_.Handle);
}

void LeaderboardService::DownloadTopEntries(LeaderboardHandle handle) {
    SteamClient* client = SteamApiHost::Client();
    if (!client) return Fail(fmt::format("run {}: no store client", RunId));
    eng::Handle<LeaderboardService> self(this);
    // Global ranks count from 1, so 1 to 3 asks for the top three.
    Issued(client->DownloadLeaderboardEntries(handle, LeaderboardDataRequest::Global, 1, 3,
                                              [self](const LeaderboardDownloadResult& r, bool io) {
                                                  if (self) self->OnTopEntriesDownloaded(r, io);
                                              }),
           "top entries");
}

void LeaderboardService::DownloadNearbyEntries(LeaderboardHandle handle) {
    SteamClient* client = SteamApiHost::Client();
    if (!client) return Fail(fmt::format("run {}: no store client", RunId));
    eng::Handle<LeaderboardService> self(this);
    // Here the range is relative to the user's own rank: -1 to 1 asks for the entry above, the
    // user's own and the one below. A user ranked 10 gets ranks 9 to 11.
    Issued(client->DownloadLeaderboardEntries(handle, LeaderboardDataRequest::GlobalAroundUser, -1, 1,
                                              [self](const LeaderboardDownloadResult& r, bool io) {
                                                  if (self) self->OnNearbyEntriesDownloaded(r, io);
                                              }),
           "nearby entries");
}

// Turns a download into rows in the order received. An entry that can't be read is skipped, so the
// list may be shorter than EntryCount; without a client it is empty.
LevelRecordList LeaderboardService::ReadRows(const LeaderboardDownloadResult& result) {
    LevelRecordList list;
    SteamClient* client = SteamApiHost::Client();
    if (!client) return list;
    const bool isScore = IsScoreRun();
    for (int i = 0; i < result.EntryCount; ++i) {
        LeaderboardEntry entry;
        std::array<int32_t, 3> details = {1, 1, 1};
        if (!client->GetDownloadedLeaderboardEntry(result.Entries, i, entry, details)) continue;
        // Details the entry doesn't carry are set back to 1, whatever the call left in them. With
        // a count of 1, details[0] stays and the other two become 1; a negative count is treated
        // as 0.
        if (entry.DetailCount < 3)
            for (int d = std::max(entry.DetailCount, 0); d < 3; ++d) details[d] = 1;
        const std::string name = client->GetFriendPersonaName(entry.SteamIdUser);
        eng::Log::Info("LeaderboardService: run {} rank {} user {} score {} {}", RunId, entry.GlobalRank,
                       entry.SteamIdUser, entry.Score, name);
        list.Rows.emplace_back(entry.GlobalRank, isScore, entry.Score, name, details[0], details[1],
                               details[2]);
    }
    return list;
}

void LeaderboardService::OnTopEntriesDownloaded(const LeaderboardDownloadResult& result, bool ioFailure) {
    openCall_ = 0;
    if (isDone_) return;
    if (ioFailure) return Fail(fmt::format("run {}: top entries download failed", RunId));
    LevelRecordList rows = ReadRows(result);
    // Replaces the rows of an earlier request for this run. An empty download is stored as an
    // empty list and isn't a failure; without a store the rows are dropped and the chain goes on.
    if (Store) Store->TopEntries[RunId] = std::move(rows);
    DownloadNearbyEntries(boardHandle_.Handle);
}

void LeaderboardService::OnNearbyEntriesDownloaded(const LeaderboardDownloadResult& result, bool ioFailure) {
    openCall_ = 0;
    if (isDone_) return;
    if (ioFailure) return Fail(fmt::format("run {}: nearby entries download failed", RunId));
    LevelRecordList rows = ReadRows(result);
    if (Store) Store->NearbyEntries[RunId] = std::move(rows);
    // Set only after the rows are stored, so whoever sees IsDone() without a failure finds both
    // lists in the store.
    isDone_ = true;
}

JIFFY_COMPONENT(LeaderboardService)

}  // namespace jiffy
