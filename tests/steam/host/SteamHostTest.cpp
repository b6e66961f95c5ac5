/*
 * Runs the Steam host, the achievement cache and the leaderboard request set in a real World on
 * top of a LocalSteamClient. The host builds its client through a factory the fixture installs,
 * and client_ points at that client so that a test can inject faults. StartSet gives a request set
 * its clock, save, rules and store; the set then works frame by frame as Frames advances the
 * world. The host's state is static, so it is reset before and after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "steam/client/LocalSteamClient.h"
#include "steam/host/AchievementService.h"
#include "steam/host/LeaderboardRequestSet.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {
namespace {

namespace fs = std::filesystem;

// The least a SaveRules has to answer here: everything is zero or empty, except that run 3 is a
// score run, which the upload test relies on.
struct Rules : SaveRules {
    int CountOf(int) const override { return 0; }
    uint32_t GetRequiredProgress(int, int) const override { return 0; }
    std::vector<int> WorldIds() const override { return {}; }
    std::vector<int32_t> DefaultIconIds() const override { return {}; }
    std::vector<int32_t> DefaultTitleFirstWordIds() const override { return {}; }
    std::vector<int32_t> DefaultTitleSecondWordIds() const override { return {}; }
    bool IsScoreRun(int runId) const override { return runId == 3; }
};

class SteamHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / (std::string("jiffy-steam-host-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                         "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        SteamApiHost::ResetStatics();
        SteamApiHost::SetClientFactory([this] {
            auto c = std::make_unique<LocalSteamClient>(
                SteamStartInfo{folder_.string(), "ada", "en_GB", 5, false});
            client_ = c.get();
            return c;
        });
    }
    void TearDown() override {
        // The world is emptied first. It is declared before rules_ and store_ and so would be
        // destroyed after them, while its components hold pointers to both.
        world_.Clear();
        SteamApiHost::SetClientFactory({});
        SteamApiHost::ResetStatics();
        fs::remove_all(folder_);
    }

    SteamApiHost& StartHost() { return SteamApiHost::Instance(world_); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world_.RunFrame(dt);
    }
    LeaderboardRequestSet& StartSet(const SaveData& save) {
        auto& set = world_.CreateObject("records").AddComponent<LeaderboardRequestSet>();
        // One minute before the month ends, so the month in the board names is still March. These
        // fields are set after AddComponent and must be in place before the first frame runs; save
        // has to outlive those frames.
        set.Now = LocalDateTime{2026, 3, 31, 23, 59, 0};
        set.Save = &save;
        set.Rules = &rules_;
        set.Store = &store_;
        set.PublishProgress = [this](float p) { progress_ = p; };
        return set;
    }

    eng::World world_;
    fs::path folder_;
    // Not owned: the factory hands the client over to the host. Null until the factory of SetUp
    // has run.
    LocalSteamClient* client_ = nullptr;
    Rules rules_;
    RecordsStore store_;
    float progress_ = -1;
};

TEST_F(SteamHostTest, StartsOnceAndASecondHostRemovesItself) {
    SteamApiHost& host = StartHost();
    EXPECT_TRUE(SteamApiHost::Initialized());
    EXPECT_EQ(&SteamApiHost::Instance(world_), &host);
    EXPECT_EQ(SteamApiHost::PersonaName(), "ada");
    EXPECT_EQ(SteamApiHost::AccountId(), 5u);
    EXPECT_EQ(SteamApiHost::GameLanguage(), "english");
    auto& second = world_.CreateObject("another").AddComponent<SteamApiHost>();
    // The handle turns false once its component is gone. The removal of the second host must not
    // shut down the first one's client.
    eng::Handle<SteamApiHost> gone(&second);
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(SteamApiHost::Initialized());
}

TEST_F(SteamHostTest, AFailedStartIsReported) {
    SteamApiHost::SetClientFactory([this] {
        auto c = std::make_unique<LocalSteamClient>(SteamStartInfo{folder_.string(), "ada", "", 5, false});
        c->SetFault(SteamCall::Init, SteamFault::Fail);
        return c;
    });
    StartHost();
    EXPECT_FALSE(SteamApiHost::Initialized());
    EXPECT_TRUE(SteamApiHost::StartFailed());
    AchievementService achievements;
    achievements.LoadAll();
    achievements.Unlock(3);
    EXPECT_FALSE(achievements.CacheLoaded());
    EXPECT_FALSE(achievements.IsAchieved(3));
}

TEST_F(SteamHostTest, AchievementsAreCachedOnlyWhenGranted) {
    StartHost();
    AchievementService a;
    a.Unlock(3);  // before LoadAll: granted, cache untouched
    EXPECT_FALSE(a.IsAchieved(3));
    a.LoadAll();
    EXPECT_TRUE(a.CacheLoaded());
    EXPECT_TRUE(a.IsAchieved(3));
    a.Unlock(0);
    a.Unlock(12);
    client_->SetFault(SteamCall::StoreStats, SteamFault::Fail);
    // A grant counts only once StoreStats succeeds, so the failed attempt leaves the cache at
    // false and the same unlock can be tried again.
    a.Unlock(4);
    EXPECT_FALSE(a.IsAchieved(4));
    client_->SetFault(SteamCall::StoreStats, SteamFault::None);
    a.Unlock(4);
    EXPECT_TRUE(a.IsAchieved(4));
    a.ResetAll();  // on the client only
    EXPECT_TRUE(a.IsAchieved(4));
    bool achieved = true;
    EXPECT_TRUE(client_->GetAchievement("BoardCleared", achieved));
    EXPECT_FALSE(achieved);
}

TEST_F(SteamHostTest, EighteenServicesUploadAndDownload) {
    StartHost();
    SaveData save;
    // Record i belongs to run i + 1, the number that keys the services and the store.
    save.PlayerCard = IntTriple(4, 5, 6);
    save.RunRecords[0] = RunRecord(5432, LocalDateTime{2026, 3, 2, 0, 0, 0}, 5432, {}, 1, 1);  // this month
    save.RunRecords[1] = RunRecord(777, LocalDateTime{2026, 2, 2, 0, 0, 0}, 777, {}, 1, 1);    // last month
    save.RunRecords[2] = RunRecord(900, LocalDateTime{2026, 3, 5, 0, 0, 0}, 900, {}, 1, 1);    // a score run
    auto& set = StartSet(save);
    // 100 frames are under 2 seconds, far below the 15-second limit, so finishing here means that
    // the answers came.
    int frames = 0;
    while (!set.IsFinished() && frames++ < 100) Frames(1);
    ASSERT_TRUE(set.IsFinished());
    EXPECT_FALSE(set.HasFailed());
    EXPECT_EQ(progress_, 1.0f);
    EXPECT_EQ(set.Service(1)->BuildBoardName(), "2026-03-run-01");

    ASSERT_EQ(store_.TopEntries[1].Rows.size(), 1u);
    const LeaderboardRow& row = store_.TopEntries[1].Rows[0];
    EXPECT_EQ(row.Score, 5432);
    EXPECT_EQ(row.IsScore, 0);
    EXPECT_EQ(row.DisplayName, "ada");
    EXPECT_EQ(row.Details, IntTriple(4, 5, 6));
    EXPECT_EQ(store_.NearbyEntries[1].Rows.size(), 1u);
    EXPECT_TRUE(store_.TopEntries[2].Rows.empty());  // nothing uploaded from last month
    EXPECT_TRUE(store_.NearbyEntries[2].Rows.empty());
    EXPECT_EQ(store_.TopEntries[3].Rows.at(0).IsScore, 1);
    EXPECT_EQ(store_.TopEntries.size(), 18u);
}

TEST_F(SteamHostTest, UnansweredRequestsFailAfterFifteenSecondsAndTheOthersGoOn) {
    StartHost();
    client_->SetFault(SteamCall::DownloadEntries, SteamFault::NeverAnswer);
    SaveData save;
    auto& set = StartSet(save);
    Frames(10);
    EXPECT_FALSE(set.IsFinished());
    // 10 + 840 frames make 14.2 seconds and 120 more make 16.2, so the limit of 15 falls between
    // the two checks, with room for the frames spent before the download is asked for.
    Frames(14 * 60);
    EXPECT_FALSE(set.IsFinished());
    Frames(2 * 60);
    EXPECT_TRUE(set.IsFinished());
    EXPECT_TRUE(set.HasFailed());
    EXPECT_EQ(progress_, 1.0f);
    EXPECT_EQ(client_->PendingAnswers(), 0);

    // One failing board: the others still fill the store.
    client_->SetFault(SteamCall::DownloadEntries, SteamFault::None);
    // Emptied so that the 17 boards counted below all come from the second set.
    store_.Clear();
    auto& again = StartSet(save);
    Frames(1);
    again.Service(7)->Object().SetName("doomed");
    world_.Destroy(again.Service(7)->Object());  // its screen went away: its answers are dropped
    int frames = 0;
    while (!again.IsFinished() && frames++ < 100) Frames(1);
    EXPECT_TRUE(again.HasFailed());
    // 17 is the 18 services less the destroyed one: its loss marks the set as failed but does not
    // hold up the rest.
    EXPECT_EQ(store_.TopEntries.size(), 17u);
    EXPECT_FALSE(store_.TopEntries.contains(7));
}

TEST_F(SteamHostTest, WithoutTheClientServicesFailAtOnce) {
    SaveData save;
    auto& set = StartSet(save);
    // No host was started, and three frames suffice: a service without a client does not wait out
    // its time limit.
    Frames(3);
    EXPECT_TRUE(set.IsFinished());
    EXPECT_TRUE(set.HasFailed());
}

}  // namespace
}  // namespace jiffy
