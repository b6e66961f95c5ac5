#include "steam/client/LocalSteamClient.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/Log.h"
#include "engine/storage/DurableFile.h"

namespace jiffy {
namespace {

constexpr const char* kStoreFolder = "local-store";
constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kLeaderboardsFile = "leaderboards.json";
constexpr const char* kProfileFile = "profile.json";
constexpr uint64_t kIndividualAccountBits = 0x0110000100000000ull;
constexpr size_t kMaxDetails = 64;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    std::string error;
    auto bytes = eng::DurableFile::ReadAll(path, &error);
    if (!bytes) return nlohmann::json::object();
    auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

std::unique_ptr<SteamClient> CreateSteamClient(const SteamStartInfo& info) {
    return std::make_unique<LocalSteamClient>(info);
}

LocalSteamClient::LocalSteamClient(SteamStartInfo info) : info_(std::move(info)) {}

uint64_t LocalSteamClient::SteamIdOf(uint32_t accountId) {
    return kIndividualAccountBits | accountId;
}

std::string LocalSteamClient::LanguageFromLocale(const std::string& locale) {
    std::string l = locale;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    if (StartsWith(l, "ja")) return "japanese";
    if (StartsWith(l, "zh")) {
        const bool traditional = l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
                                 l.find("mo") != std::string::npos || l.find("hant") != std::string::npos;
        return traditional ? "tchinese" : "schinese";
    }
    return "english";
}

bool LocalSteamClient::Faulted(SteamCall call) const {
    auto it = faults_.find(call);
    return it != faults_.end() && it->second == SteamFault::Fail;
}

bool LocalSteamClient::NeverAnswers(SteamCall call) const {
    auto it = faults_.find(call);
    return it != faults_.end() && it->second == SteamFault::NeverAnswer;
}

void LocalSteamClient::Warn(const std::string& text) {
    if (warning_) warning_(1, text);
}

bool LocalSteamClient::Init() {
    if (Faulted(SteamCall::Init) || info_.DataFolder.empty()) return false;
    const nlohmann::json profile = ReadJsonFile(std::filesystem::path(info_.DataFolder) / kProfileFile);
    personaName_ = info_.SystemUserName.empty() ? std::string("Player") : info_.SystemUserName;
    language_ = LanguageFromLocale(info_.Locale);
    handheld_ = info_.Handheld;
    if (profile.contains("name") && profile["name"].is_string() &&
        !profile["name"].get<std::string>().empty())
        personaName_ = profile["name"].get<std::string>();
    if (profile.contains("language") && profile["language"].is_string())
        language_ = profile["language"].get<std::string>();
    if (profile.contains("handheld") && profile["handheld"].is_boolean())
        handheld_ = profile["handheld"].get<bool>();

    const nlohmann::json all = LoadJson(kAchievementsFile);
    const std::string key = std::to_string(info_.AccountId);
    if (all.contains(key) && all[key].is_array()) {
        for (const auto& name : all[key])
            if (name.is_string()) achieved_.insert(name.get<std::string>());
    }
    knownNames_[GetSteamId()] = personaName_;
    started_ = true;
    return true;
}

void LocalSteamClient::Shutdown() {
    started_ = false;
    pending_.clear();
}

void LocalSteamClient::RunCallbacks() {
    // Answers seen by the previous pump are due; those queued since wait for the next one, so no
    // answer comes in the frame of its request. Delivering may queue or cancel other requests.
    std::vector<SteamCallId> due;
    for (auto& [id, p] : pending_)
        if (p.seen) due.push_back(id);
    for (SteamCallId id : due) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        auto deliver = std::move(it->second.deliver);
        pending_.erase(it);
        deliver();
    }
    for (auto& [id, p] : pending_) p.seen = true;
}

SteamCallId LocalSteamClient::Queue(SteamCall call, std::function<void()> deliver) {
    if (!started_) return 0;
    const SteamCallId id = nextCall_++;
    if (NeverAnswers(call)) return id;
    pending_[id] = Pending{std::move(deliver), false};
    return id;
}

void LocalSteamClient::CancelCall(SteamCallId call) {
    pending_.erase(call);
}

std::filesystem::path LocalSteamClient::StoreFolder() const {
    return std::filesystem::path(info_.DataFolder) / kStoreFolder;
}

nlohmann::json LocalSteamClient::LoadJson(const std::string& file) const {
    return ReadJsonFile(StoreFolder() / file);
}

bool LocalSteamClient::SaveJson(const std::string& file, const nlohmann::json& j) {
    const std::string text = j.dump(1);
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (eng::DurableFile::Replace(StoreFolder() / file, std::span<const uint8_t>(bytes, text.size()), &error))
        return true;
    Warn("cannot write " + file + ": " + error);
    return false;
}

// --- achievements

bool LocalSteamClient::GetAchievement(const std::string& name, bool& achieved) {
    achieved = false;
    if (!started_ || Faulted(SteamCall::GetAchievement)) return false;
    achieved = achieved_.contains(name);
    return true;
}

bool LocalSteamClient::SetAchievement(const std::string& name) {
    if (!started_ || Faulted(SteamCall::SetAchievement) || name.empty()) return false;
    achieved_.insert(name);
    return true;
}

bool LocalSteamClient::ClearAchievement(const std::string& name) {
    if (!started_ || Faulted(SteamCall::ClearAchievement) || name.empty()) return false;
    achieved_.erase(name);
    return true;
}

bool LocalSteamClient::StoreStats() {
    if (!started_ || Faulted(SteamCall::StoreStats)) return false;
    nlohmann::json all = LoadJson(kAchievementsFile);
    all[std::to_string(info_.AccountId)] = std::vector<std::string>(achieved_.begin(), achieved_.end());
    return SaveJson(kAchievementsFile, all);
}

// --- leaderboards

std::string LocalSteamClient::BoardName(LeaderboardHandle board) const {
    return board >= 1 && board <= boards_.size() ? boards_[board - 1] : std::string();
}

std::vector<nlohmann::json> LocalSteamClient::Ranked(const nlohmann::json& board) {
    std::vector<nlohmann::json> rows;
    if (board.contains("entries") && board["entries"].is_array())
        for (const auto& e : board["entries"])
            if (e.is_object() && e.contains("account") && e.contains("score")) rows.push_back(e);
    const bool descending = board.value("sort", 1) == static_cast<int>(LeaderboardSortMethod::Descending);
    // Equal scores keep the order in which they were first reached.
    std::stable_sort(rows.begin(), rows.end(),
                     [descending](const nlohmann::json& a, const nlohmann::json& b) {
                         const int32_t sa = a.value("score", 0), sb = b.value("score", 0);
                         if (sa != sb) return descending ? sa > sb : sa < sb;
                         return a.value("sequence", 0) < b.value("sequence", 0);
                     });
    return rows;
}

SteamCallId LocalSteamClient::FindOrCreateLeaderboard(const std::string& name, LeaderboardSortMethod sort,
                                                      LeaderboardDisplayType display,
                                                      Answer<LeaderboardFindResult> answer) {
    const bool fail = Faulted(SteamCall::FindLeaderboard);
    return Queue(SteamCall::FindLeaderboard, [this, name, sort, display, fail, answer = std::move(answer)] {
        if (fail) return answer({}, true);
        nlohmann::json all = LoadJson(kLeaderboardsFile);
        if (!all.contains(name) || !all[name].is_object()) {
            all[name] = {{"sort", static_cast<int>(sort)},
                         {"display", static_cast<int>(display)},
                         {"entries", nlohmann::json::array()}};
            if (!SaveJson(kLeaderboardsFile, all)) return answer({}, true);
        }
        auto it = std::find(boards_.begin(), boards_.end(), name);
        if (it == boards_.end()) it = boards_.insert(boards_.end(), name);
        answer({static_cast<LeaderboardHandle>(it - boards_.begin()) + 1, true}, false);
    });
}

SteamCallId LocalSteamClient::UploadLeaderboardScore(LeaderboardHandle board, LeaderboardUploadMethod method,
                                                     int32_t score, std::span<const int32_t> details,
                                                     Answer<LeaderboardUploadResult> answer) {
    const bool fail = Faulted(SteamCall::UploadScore);
    std::vector<int32_t> kept(details.begin(), details.begin() + std::min(details.size(), kMaxDetails));
    return Queue(
        SteamCall::UploadScore, [this, board, method, score, kept, fail, answer = std::move(answer)] {
            LeaderboardUploadResult r;
            r.Handle = board;
            r.Score = score;
            const std::string name = BoardName(board);
            if (fail || name.empty()) return answer(r, fail);
            nlohmann::json all = LoadJson(kLeaderboardsFile);
            if (!all.contains(name) || !all[name].is_object()) return answer(r, false);
            nlohmann::json& b = all[name];
            if (!b.contains("entries") || !b["entries"].is_array()) b["entries"] = nlohmann::json::array();
            const uint32_t account = info_.AccountId;
            auto rankOf = [&](const nlohmann::json& boardJson) {
                const auto rows = Ranked(boardJson);
                for (size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].value("account", 0u) == account) return static_cast<int32_t>(i + 1);
                return 0;
            };
            r.GlobalRankPrevious = rankOf(b);
            const bool descending = b.value("sort", 1) == static_cast<int>(LeaderboardSortMethod::Descending);
            nlohmann::json* mine = nullptr;
            int sequence = 0;
            for (auto& e : b["entries"]) {
                sequence = std::max(sequence, e.value("sequence", 0));
                if (e.value("account", 0u) == account) mine = &e;
            }
            const bool better =
                mine && (descending ? score > mine->value("score", 0) : score < mine->value("score", 0));
            if (!mine || better || method == LeaderboardUploadMethod::ForceUpdate) {
                nlohmann::json e = {{"account", account},
                                    {"name", personaName_},
                                    {"score", score},
                                    {"details", kept},
                                    {"sequence", sequence + 1}};
                if (mine) {
                    *mine = e;
                } else {
                    b["entries"].push_back(e);
                }
                r.ScoreChanged = true;
                if (!SaveJson(kLeaderboardsFile, all)) return answer(r, true);
            }
            r.Success = true;
            r.GlobalRankNew = rankOf(b);
            answer(r, false);
        });
}

SteamCallId LocalSteamClient::DownloadLeaderboardEntries(LeaderboardHandle board,
                                                         LeaderboardDataRequest request, int rangeStart,
                                                         int rangeEnd,
                                                         Answer<LeaderboardDownloadResult> answer) {
    const bool fail = Faulted(SteamCall::DownloadEntries);
    return Queue(SteamCall::DownloadEntries,
                 [this, board, request, rangeStart, rangeEnd, fail, answer = std::move(answer)] {
                     LeaderboardDownloadResult r;
                     r.Handle = board;
                     const std::string name = BoardName(board);
                     if (fail || name.empty()) return answer(r, true);
                     const nlohmann::json all = LoadJson(kLeaderboardsFile);
                     const auto rows = all.contains(name) ? Ranked(all[name]) : std::vector<nlohmann::json>{};
                     const int n = static_cast<int>(rows.size());
                     int lo = rangeStart, hi = rangeEnd;
                     if (request == LeaderboardDataRequest::GlobalAroundUser) {
                         int mine = 0;
                         for (int i = 0; i < n; ++i)
                             if (rows[i].value("account", 0u) == info_.AccountId) mine = i + 1;
                         if (mine == 0) {
                             lo = 1;
                             hi = 0;  // no entry of the user: nothing around it
                         } else {
                             lo = mine + rangeStart;
                             hi = mine + rangeEnd;
                             // Near either end the window slides so that it keeps its size where it can.
                             if (lo < 1) hi += 1 - lo, lo = 1;
                             if (hi > n) lo -= hi - n, hi = n;
                             lo = std::max(lo, 1);
                         }
                     }
                     lo = std::max(lo, 1);
                     hi = std::min(hi, n);
                     std::vector<DownloadedRow> out;
                     for (int rank = lo; rank <= hi; ++rank) {
                         const nlohmann::json& e = rows[rank - 1];
                         DownloadedRow row;
                         row.entry.SteamIdUser = SteamIdOf(e.value("account", 0u));
                         row.entry.GlobalRank = rank;
                         row.entry.Score = e.value("score", 0);
                         if (e.contains("details") && e["details"].is_array())
                             for (const auto& d : e["details"])
                                 if (d.is_number_integer()) row.details.push_back(d.get<int32_t>());
                         row.entry.DetailCount = static_cast<int>(row.details.size());
                         knownNames_[row.entry.SteamIdUser] = e.value("name", std::string());
                         out.push_back(std::move(row));
                     }
                     r.Entries = nextEntries_++;
                     r.EntryCount = static_cast<int>(out.size());
                     downloads_[r.Entries] = std::move(out);
                     answer(r, false);
                 });
}

bool LocalSteamClient::GetDownloadedLeaderboardEntry(LeaderboardEntriesHandle entries, int index,
                                                     LeaderboardEntry& entry, std::span<int32_t> details) {
    entry = {};
    if (!started_ || Faulted(SteamCall::GetDownloadedEntry)) return false;
    auto it = downloads_.find(entries);
    if (it == downloads_.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
    const DownloadedRow& row = it->second[index];
    entry = row.entry;
    const size_t n = std::min(details.size(), row.details.size());
    std::copy_n(row.details.begin(), n, details.begin());
    return true;
}

std::string LocalSteamClient::GetFriendPersonaName(uint64_t steamId) {
    auto it = knownNames_.find(steamId);
    return it != knownNames_.end() ? it->second : std::string();
}

}  // namespace jiffy
