/*
 * Exercises LocalSteamClient, which keeps profile, achievements and leaderboards in a folder on
 * disk and hands out its leaderboard answers through RunCallbacks. Each test works in a temporary
 * folder of its own; the clients it opens there stand for several players, or for one player who
 * starts again. Find, Upload and Download wrap the asynchronous calls in Await, which pumps until
 * the answer lands. A board has to be found first, since uploads and downloads take its handle.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "steam/client/LocalSteamClient.h"

namespace jiffy {
namespace {

namespace fs = std::filesystem;

class LocalSteamClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep parallel runs apart. Whatever an earlier process
        // with the same id left behind is removed before the test starts.
        folder_ =
            fs::temp_directory_path() / (std::string("jiffy-steam-client-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                         "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // All clients of a test share folder_, so one can read what another stored. Players differ by
    // account number: two clients may both be "ada" and still be two accounts.
    std::unique_ptr<LocalSteamClient> Client(uint32_t account, std::string user = "ada") {
        SteamStartInfo info{folder_.string(), std::move(user), "ja_JP.UTF-8", account, false};
        auto c = std::make_unique<LocalSteamClient>(info);
        EXPECT_TRUE(c->Init());
        return c;
    }

    // Runs the request chain of one call to its answer; counts the pumps it took.
    template <typename T>
    static T Await(LocalSteamClient& c, int& pumps,
                   const std::function<SteamCallId(SteamClient::Answer<T>)>& ask) {
        T out{};
        bool answered = false;
        EXPECT_NE(ask([&](const T& r, bool io) {
                      EXPECT_FALSE(io);
                      out = r;
                      answered = true;
                  }),
                  0u);
        // Ten pumps bound the wait, so a lost answer ends in a default result instead of a hang.
        for (pumps = 0; !answered && pumps < 10;) {
            c.RunCallbacks();
            ++pumps;
        }
        return out;
    }

    LeaderboardHandle Find(LocalSteamClient& c, const std::string& name, LeaderboardSortMethod sort) {
        int pumps = 0;
        auto r = Await<LeaderboardFindResult>(c, pumps, [&](auto a) {
            return c.FindOrCreateLeaderboard(name, sort, LeaderboardDisplayType::Numeric, a);
        });
        EXPECT_TRUE(r.Found);
        // The first pump after the request delivers nothing and the second brings the answer,
        // hence exactly 2.
        EXPECT_EQ(pumps, 2);  // never in the pump of the frame that asked
        return r.Handle;
    }

    LeaderboardUploadResult Upload(LocalSteamClient& c, LeaderboardHandle b, int32_t score,
                                   std::vector<int32_t> d) {
        int pumps = 0;
        return Await<LeaderboardUploadResult>(c, pumps, [&](auto a) {
            return c.UploadLeaderboardScore(b, LeaderboardUploadMethod::KeepBest, score, d, a);
        });
    }

    // (rank, score, name, first detail) of each downloaded row.
    std::vector<std::tuple<int, int, std::string, int>> Download(LocalSteamClient& c, LeaderboardHandle b,
                                                                 LeaderboardDataRequest req, int from,
                                                                 int to) {
        int pumps = 0;
        auto r = Await<LeaderboardDownloadResult>(
            c, pumps, [&](auto a) { return c.DownloadLeaderboardEntries(b, req, from, to, a); });
        std::vector<std::tuple<int, int, std::string, int>> rows;
        // EntryCount rules the loop, so a range that reaches past the end of the board gives fewer
        // rows. Names are looked up by the id in the entry, which works for other players too.
        for (int i = 0; i < r.EntryCount; ++i) {
            LeaderboardEntry e;
            int32_t details[3] = {};
            EXPECT_TRUE(c.GetDownloadedLeaderboardEntry(r.Entries, i, e, details));
            EXPECT_EQ(e.DetailCount, 3);
            rows.emplace_back(e.GlobalRank, e.Score, c.GetFriendPersonaName(e.SteamIdUser), details[0]);
        }
        return rows;
    }

    fs::path folder_;
};

TEST_F(LocalSteamClientTest, AccountFromTheSystemAndTheProfile) {
    // 4294967295 is the largest 32-bit account number. It has to come back whole in the low half
    // of the Steam id, which the mask cuts out.
    auto c = Client(4294967295u);
    EXPECT_EQ(c->GetPersonaName(), "ada");
    EXPECT_EQ(c->GetCurrentGameLanguage(), "japanese");
    EXPECT_EQ(c->GetSteamId() & 0xFFFFFFFFu, 4294967295u);
    EXPECT_EQ(LocalSteamClient::LanguageFromLocale("zh_TW.UTF-8"), "tchinese");
    EXPECT_EQ(LocalSteamClient::LanguageFromLocale("zh_CN.UTF-8"), "schinese");
    EXPECT_EQ(LocalSteamClient::LanguageFromLocale("C"), "english");

    std::FILE* f = std::fopen((folder_ / "profile.json").c_str(), "w");
    std::fputs(R"({"name": "Grace", "language": "schinese", "handheld": true})", f);
    std::fclose(f);
    // The profile was written after the first client started, so a new client has to read it. Its
    // name and language win over the user name and the Japanese locale that Client passes.
    auto d = Client(2);
    EXPECT_EQ(d->GetPersonaName(), "Grace");
    EXPECT_EQ(d->GetCurrentGameLanguage(), "schinese");
    EXPECT_TRUE(d->IsRunningOnHandheld());

    SteamStartInfo none;
    EXPECT_FALSE(LocalSteamClient(none).Init());  // no data folder
}

TEST_F(LocalSteamClientTest, AchievementsPersistPerAccount) {
    {
        auto c = Client(1);
        EXPECT_TRUE(c->SetAchievement("FirstClear"));
        EXPECT_TRUE(c->StoreStats());
        c->SetFault(SteamCall::SetAchievement, SteamFault::Fail);
        EXPECT_FALSE(c->SetAchievement("RunFinished"));
    }
    // The first client is gone by now, so what this one knows can only come from the folder.
    auto again = Client(1);
    bool achieved = false;
    EXPECT_TRUE(again->GetAchievement("FirstClear", achieved));
    EXPECT_TRUE(achieved);
    // achieved is still true from the check before, so the false below shows that the call wrote
    // it. The return value says only that the lookup worked.
    EXPECT_TRUE(again->GetAchievement("RunFinished", achieved));
    EXPECT_FALSE(achieved);
    auto other = Client(2);
    EXPECT_TRUE(other->GetAchievement("FirstClear", achieved));
    EXPECT_FALSE(achieved);
    EXPECT_TRUE(again->ClearAchievement("FirstClear"));
    EXPECT_TRUE(again->StoreStats());
    EXPECT_TRUE(Client(1)->GetAchievement("FirstClear", achieved));
    EXPECT_FALSE(achieved);
}

TEST_F(LocalSteamClientTest, KeepBestBoardsSharedByTheMachinesAccounts) {
    auto ada = Client(1, "ada");
    auto bob = Client(2, "bob");
    auto cy = Client(3, "cy");
    const auto board = Find(*ada, "2026-03-run-01", LeaderboardSortMethod::Ascending);  // a time board

    auto first = Upload(*ada, board, 5000, {7, 8, 9});
    EXPECT_TRUE(first.Success);
    EXPECT_TRUE(first.ScoreChanged);
    EXPECT_EQ(first.GlobalRankNew, 1);
    EXPECT_EQ(first.GlobalRankPrevious, 0);
    auto worse = Upload(*ada, board, 6000, {1, 1, 1});  // kept: the stored time is better
    EXPECT_TRUE(worse.Success);
    EXPECT_FALSE(worse.ScoreChanged);

    Upload(*bob, Find(*bob, "2026-03-run-01", LeaderboardSortMethod::Ascending), 4000, {2, 2, 2});
    Upload(*cy, Find(*cy, "2026-03-run-01", LeaderboardSortMethod::Ascending), 9000, {3, 3, 3});

    using Row = std::tuple<int, int, std::string, int>;
    // Ada's row still holds 5000 and detail 7, so the rejected 6000 did not replace the details
    // either.
    EXPECT_EQ(Download(*ada, board, LeaderboardDataRequest::Global, 1, 3),
              (std::vector<Row>{{1, 4000, "bob", 2}, {2, 5000, "ada", 7}, {3, 9000, "cy", 3}}));
    EXPECT_EQ(Download(*ada, board, LeaderboardDataRequest::Global, 1, 2).size(), 2u);
    // The range -1 to 1 asks for three rows around the player. Cy is last at rank 3, so the window
    // slides up from ranks 2 to 4 to ranks 1 to 3 and keeps its size.
    EXPECT_EQ(Download(*cy, Find(*cy, "2026-03-run-01", LeaderboardSortMethod::Ascending),
                       LeaderboardDataRequest::GlobalAroundUser, -1, 1),
              (std::vector<Row>{{1, 4000, "bob", 2}, {2, 5000, "ada", 7}, {3, 9000, "cy", 3}}));

    // A score board sorts the other way; a player with no entry has nothing around them.
    const auto scores = Find(*ada, "2026-03-run-03", LeaderboardSortMethod::Descending);
    Upload(*ada, scores, 100, {1, 2, 3});
    auto better = Upload(*ada, scores, 300, {4, 5, 6});
    EXPECT_TRUE(better.ScoreChanged);
    // An account has one row per board: 300 took the place of 100 and brought its own details, so
    // the first is now 4.
    EXPECT_EQ(Download(*ada, scores, LeaderboardDataRequest::Global, 1, 3),
              (std::vector<Row>{{1, 300, "ada", 4}}));
    auto dee = Client(4, "dee");
    EXPECT_TRUE(Download(*dee, Find(*dee, "2026-03-run-03", LeaderboardSortMethod::Descending),
                         LeaderboardDataRequest::GlobalAroundUser, -1, 1)
                    .empty());
}

TEST_F(LocalSteamClientTest, FaultsFailOrNeverAnswerAndCancelledCallsStaySilent) {
    auto c = Client(1);
    c->SetFault(SteamCall::FindLeaderboard, SteamFault::Fail);
    bool io = false, called = false;
    c->FindOrCreateLeaderboard("b", LeaderboardSortMethod::Ascending, LeaderboardDisplayType::Numeric,
                               [&](const LeaderboardFindResult&, bool f) { called = true, io = f; });
    c->RunCallbacks();
    EXPECT_FALSE(called);
    c->RunCallbacks();
    EXPECT_TRUE(called && io);

    c->SetFault(SteamCall::FindLeaderboard, SteamFault::NeverAnswer);
    called = false;
    // The request is accepted and gets a real id; only the answer stays away. A caller cannot tell
    // this from a slow answer and needs a time limit of its own.
    EXPECT_NE(
        c->FindOrCreateLeaderboard("b", LeaderboardSortMethod::Ascending, LeaderboardDisplayType::Numeric,
                                   [&](const LeaderboardFindResult&, bool) { called = true; }),
        0u);
    for (int i = 0; i < 5; ++i) c->RunCallbacks();
    EXPECT_FALSE(called);

    c->SetFault(SteamCall::FindLeaderboard, SteamFault::None);
    const auto id =
        c->FindOrCreateLeaderboard("b", LeaderboardSortMethod::Ascending, LeaderboardDisplayType::Numeric,
                                   [&](const LeaderboardFindResult&, bool) { called = true; });
    // Cancelled before any pump, the callback must not run, although the pumps go on past the
    // second, where the answer would have come.
    c->CancelCall(id);
    for (int i = 0; i < 3; ++i) c->RunCallbacks();
    EXPECT_FALSE(called);
    // The unanswered request from before does not count as pending either, although nothing
    // cancelled it.
    EXPECT_EQ(c->PendingAnswers(), 0);
}

}  // namespace
}  // namespace jiffy
