// The game can be finished by a player: from no save, through the main menu, the world carousel, the
// stage grids and run select, every stage of the five worlds is cleared by its recorded solution, every
// run is finished and every achievement earned, with the program closed and started again on the way.
// At every point some stage is open and not yet cleared (until all are), and the progress stays within
// its cap.
//
// The whole game takes an hour of play, so it is played in shares: a few stages of one world, a few
// runs, or the card, the draws and the achievements. Each share starts from the save that the shares
// before it leave (`FinishWhole` plays them one after another on one save; `FinishShare` builds that
// save from the tables, as the results screens would have written it, so that the shares run side by
// side), and ends by starting the program again and finding everything it earned still there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Player.h"
#include "core/app/AppRoot.h"
#include "core/app/GameSaveRules.h"
#include "steam/host/AchievementService.h"
#include "ui/screens/ResultLedger.h"
#include "ui/screens/card/PlayerProfileScreenController.h"
#include "ui/screens/draw/DailyDrawScreenController.h"

namespace jiffy::test {
namespace {

constexpr int kRuns = 18;
constexpr int kAchievements = 11;
constexpr uint32_t kSpendingGoal = 1000;  // the points the spending achievement asks for

// One share of the whole game: the slots `first` to `last` (0-based) of one world, the runs `first` to
// `last` (0-based), or the extras (the card, the draws and the achievements).
struct Share {
    std::string name;
    StageKind world = StageKind::None;
    int first = 0, last = 0;
    bool runs = false, extras = false;
};

int CountOf(const nlohmann::json& counts, const char* kind) {
    for (const auto& e : counts["entries"])
        if (e["kind"] == kind) return e["count"];
    return 0;
}

// The shares in the order a player meets them. A world's stages come in slices sized to their length
// of play (a board or sorting stage takes a minute, a walker stage a few seconds); a run is a share.
std::vector<Share> Shares() {
    std::ifstream in(std::string(JIFFY_SOURCE_DIR) + "/content/tables/stage_counts.json");
    const nlohmann::json counts = nlohmann::json::parse(in);
    struct World {
        StageKind kind;
        const char* name;
        const char* label;
        int slice;
    };
    const World worlds[] = {{StageKind::Walkers, "walkers", "Walkers", 25},
                            {StageKind::Board, "board", "Board", 10},
                            {StageKind::Blocks, "blocks", "Blocks", 25},
                            {StageKind::Course, "course", "Course", 17},
                            {StageKind::Amounts, "amounts", "Amounts", 5}};
    std::vector<Share> out;
    for (const World& w : worlds) {
        const int count = CountOf(counts, w.name);
        for (int first = 0; first < count; first += w.slice) {
            const int last = std::min(count, first + w.slice) - 1;
            out.push_back({fmt::format("{}{:03}to{:03}", w.label, first + 1, last + 1), w.kind, first, last});
        }
    }
    for (int run = 0; run < kRuns; ++run) {
        Share s{fmt::format("Run{:02}", run + 1), StageKind::None, run, run};
        s.runs = true;
        out.push_back(s);
    }
    Share extras{"CardDrawsAndAchievements"};
    extras.extras = true;
    out.push_back(extras);
    return out;
}

void PrintTo(const Share& s, std::ostream* os) {
    *os << s.name;
}

const GameDatabase& Db() {
    return AppRoot::Instance()->Database();
}

// Some stage of the five worlds is open and not cleared yet.
bool AnyOpenStage(const SaveData& save) {
    for (StageKind w : kWorlds)
        for (int stage = 1; stage <= Db().CountOf(w); ++stage)
            if (!save.GetLevelCleared(ToInt(w), stage - 1) &&
                save.ProgressLevel >= static_cast<uint32_t>(Db().GetRequiredProgress(w, stage)))
                return true;
    return false;
}

bool AllCleared(const SaveData& save) {
    return save.AreAllWorldsCleared(GameSaveRules(Db()));
}

// Every stage the share plays comes after `stage` of `world` in the order of play.
bool Before(StageKind world, int slot, const Share& share) {
    if (share.runs || share.extras) return true;
    const auto at = [](StageKind k) {
        return std::find(std::begin(kWorlds), std::end(kWorlds), k) - kWorlds;
    };
    return at(world) < at(share.world) || (world == share.world && slot < share.first);
}

// The save that the shares before `share` leave, written as their results screens would write it:
// each earlier stage cleared (with the three medals its solution earns) and paid, each earlier run
// finished once, then the conditions and the main menu's entries that this progress meets.
void HandOver(SaveData& save, const Share& share) {
    const GameDatabase& db = Db();
    for (StageKind w : kWorlds) {
        for (int slot = 0; slot < db.CountOf(w); ++slot) {
            if (!Before(w, slot, share)) continue;
            StagePlay play;
            play.kind = w;
            play.index = slot;
            ResultLedger::RecordStage(save, db, play);
            save.SetMedalRating(ToInt(w), slot, 3);
        }
    }
    const int runsBefore = share.extras ? kRuns : share.runs ? share.first : 0;
    for (int run = 1; run <= runsBefore; ++run) {
        RunRecord& r = *save.GetRunRecord(run);
        r.Attempts = r.Clears = 1;
        r.Best = r.MonthlyBest = 6000;
        r.BestDate = r.MonthlyDate = {2026, 3, 1, 10, 0, 0};
        save.AddPoints(static_cast<uint32_t>(db.drawPlans.Get(run)->rewardPoints));
    }
    std::vector<QueuedMessage> ignored;
    ResultLedger::CheckUnlockConditions(save, db, nullptr, 0, GameManager::Localize, nullptr, ignored);
    ResultLedger::CheckFeatureUnlocks(save, db, ignored);
}

// What a share leaves that must survive a restart.
struct Standing {
    uint32_t progress = 0, points = 0, spent = 0;
    int medals = 0, cleared = 0;
    std::vector<int> runClears;
    bool operator==(const Standing&) const = default;
};

Standing StandingOf(const SaveData& save) {
    Standing s{save.ProgressLevel, save.Points, save.GetTotalA(), save.SumMedalRatings(), 0, {}};
    for (StageKind w : kWorlds) s.cleared += save.CountLevelsCleared(ToInt(w));
    for (int run = 1; run <= kRuns; ++run) s.runClears.push_back(save.GetRunRecord(run)->Clears);
    return s;
}

// After every stage: an open stage is left (unless every stage is cleared), and the progress is within
// its cap.
void ExpectStandingHolds(Player& p) {
    const SaveData& save = p.Save();
    EXPECT_LE(save.ProgressLevel, SaveData::kProgressCap);
    EXPECT_LE(p.Probe().progress, static_cast<int>(SaveData::kProgressCap));
    if (!AllCleared(save)) {
        EXPECT_TRUE(AnyOpenStage(save)) << "no stage is left to play";
    }
}

void PlayWorldSlice(Player& p, const Share& share) {
    const int world = ToInt(share.world);
    const int middle = (share.first + share.last + 1) / 2;
    ASSERT_TRUE(p.ToMainMenu()) << p.Error();
    ASSERT_TRUE(p.ChooseWorld(share.world)) << p.Error();
    for (int slot = share.first; slot <= share.last; ++slot) {
        SCOPED_TRACE(fmt::format("world {} stage {}", world, slot + 1));
        ASSERT_TRUE(p.Grid().IsSlotOpen(slot))
            << "not open with progress " << p.Save().ProgressLevel << ", needs "
            << Db().GetRequiredProgress(share.world, slot + 1);
        ASSERT_TRUE(p.PlayStage(slot)) << p.Error();
        EXPECT_TRUE(p.Save().GetLevelCleared(world, slot));
        EXPECT_EQ(p.Save().GetMedalRating(world, slot), 3) << "the solution earns three medals";
        ExpectStandingHolds(p);
        if (slot + 1 == middle && middle <= share.last) {
            ASSERT_TRUE(p.Restart()) << p.Error();
            ASSERT_TRUE(p.ToMainMenu()) << p.Error();
            ASSERT_TRUE(p.ChooseWorld(share.world)) << p.Error();
        }
    }
}

void PlayRuns(Player& p, const Share& share) {
    for (int plan = share.first; plan <= share.last; ++plan) {
        SCOPED_TRACE(fmt::format("run {}", plan + 1));
        ASSERT_TRUE(p.ToMainMenu()) << p.Error();
        ASSERT_TRUE(p.Choose(MainMenuItem::Runs)) << p.Error();
        ASSERT_TRUE(RunSelectView::IsPlanUnlocked(plan));
        const int clears = p.Save().GetRunRecord(plan + 1)->Clears;
        ASSERT_TRUE(p.StartRun(plan)) << p.Error();
        int stages = 0;
        ASSERT_TRUE(p.FinishRun(stages)) << p.Error();
        EXPECT_GT(stages, 0);
        EXPECT_EQ(p.Save().GetRunRecord(plan + 1)->Clears, clears + 1);
        ASSERT_TRUE(p.RecordsBrowsing()) << p.Error();
        ExpectStandingHolds(p);
        if (plan == share.first) {
            ASSERT_TRUE(p.Restart()) << p.Error();
        }
    }
}

// Closes the message windows a screen shows, then lets it take input again.
void CloseMessages(Player& p) {
    p.Wait(
        [&] {
            MessageWindow* w = p.Game().Find<MessageWindow>();
            if (!w) return true;
            if (!w->done && p.Tick(20)) p.Game().Tap("Return");
            return false;
        },
        60, "the messages to close");
    p.Game().Frames(3);
}

// The card edited (another icon), points spent in the draw up to the spending goal, and one more run,
// whose results grant the achievements of everything met so far.
void PlayExtras(Player& p) {
    ASSERT_TRUE(p.ToMainMenu()) << p.Error();
    ASSERT_TRUE(p.Choose(MainMenuItem::PlayerCard)) << p.Error();
    auto* card = p.Game().Find<PlayerProfileScreenController>();
    ASSERT_TRUE(p.WaitClosingMessages([&] { return card->State() == PlayerCardState::Edit; }, 20, "the card"))
        << p.Error();
    const int32_t icon = p.Save().PlayerCard.First;
    p.Game().Tap("Right");
    p.Game().Tap("Return");
    CloseMessages(p);
    EXPECT_NE(p.Save().PlayerCard.First, icon);
    EXPECT_GE(p.Save().GetTotalB(), 1u);

    ASSERT_TRUE(p.ToMainMenu()) << p.Error();
    ASSERT_TRUE(p.Choose(MainMenuItem::DailyDraw)) << p.Error();
    auto* draw = p.Game().Find<DailyDrawScreenController>();
    for (int i = 0; i < 10 && p.Save().GetTotalA() < kSpendingGoal; ++i) {
        ASSERT_TRUE(
            p.WaitClosingMessages([&] { return draw->State() == DrawState::Menu; }, 30, "the draw's menu"))
            << p.Error();
        const uint32_t points = p.Save().Points;
        const auto cost = static_cast<uint32_t>(draw->DrawCost());
        ASSERT_GE(points, cost);
        p.Game().Tap("Return");
        ASSERT_TRUE(p.Wait([&] { return draw->State() == DrawState::Result; }, 30, "the prize")) << p.Error();
        EXPECT_EQ(p.Save().Points, points - cost);
        p.Game().Seconds(0.6f);
        p.Game().Tap("Return");
        CloseMessages(p);
    }
    EXPECT_GE(p.Save().GetTotalA(), kSpendingGoal);

    ASSERT_TRUE(p.ToMainMenu()) << p.Error();
    ASSERT_TRUE(p.Choose(MainMenuItem::Runs)) << p.Error();
    ASSERT_TRUE(p.StartRun(0)) << p.Error();
    int stages = 0;
    ASSERT_TRUE(p.FinishRun(stages)) << p.Error();
    AchievementService* achievements = AppRoot::Instance()->Achievements();
    for (int id = 1; id <= kAchievements; ++id)
        EXPECT_TRUE(achievements->IsAchieved(id)) << "achievement " << id;
}

void PlayShare(Player& p, const Share& share) {
    if (share.runs) {
        PlayRuns(p, share);
    } else if (share.extras) {
        PlayExtras(p);
    } else {
        PlayWorldSlice(p, share);
    }
}

// Starts the program again and finds what the share left: the standing, and every achievement granted.
void ExpectKeptOverARestart(Player& p) {
    const Standing before = StandingOf(p.Save());
    std::vector<bool> granted;
    for (int id = 1; id <= kAchievements; ++id)
        granted.push_back(AppRoot::Instance()->Achievements()->IsAchieved(id));
    ASSERT_TRUE(p.Restart()) << p.Error();
    EXPECT_EQ(StandingOf(p.Save()), before);
    for (int id = 1; id <= kAchievements; ++id)
        EXPECT_EQ(AppRoot::Instance()->Achievements()->IsAchieved(id), granted[static_cast<size_t>(id - 1)])
            << id;
}

class FinishShare : public ::testing::TestWithParam<Share> {};

TEST_P(FinishShare, IsPlayedFromTheSaveOfTheSharesBefore) {
    const Share& share = GetParam();
    DataFolder data(fmt::format("finish-{}-{}", share.name, getpid()));
    TestCalendar calendar;
    Player p(data.path, calendar);
    HandOver(p.Save(), share);
    GameManager::CommitSave();
    ASSERT_TRUE(p.Restart()) << p.Error();
    EXPECT_TRUE(AnyOpenStage(p.Save()) || AllCleared(p.Save()));
    PlayShare(p, share);
    if (HasFatalFailure()) return;
    ExpectKeptOverARestart(p);
    EXPECT_GE(p.Restarts(), 2);
}
INSTANTIATE_TEST_SUITE_P(Game, FinishShare, ::testing::ValuesIn(Shares()),
                         [](const auto& info) { return info.param.name; });

// The whole game on one save from none: every share in turn, each after a restart.
TEST(FinishWhole, FromNoSaveEverythingIsClearedFinishedAndEarned) {
    DataFolder data(fmt::format("finish-whole-{}", getpid()));
    TestCalendar calendar;
    Player p(data.path, calendar);
    for (const Share& share : Shares()) {
        SCOPED_TRACE(share.name);
        PlayShare(p, share);
        if (HasFatalFailure()) return;
        ExpectKeptOverARestart(p);
        // An hour of play: each share is told as it ends.
        const SaveData& save = p.Save();
        std::cout << fmt::format("[ share    ] {}: {} stages cleared, progress {}, {} points, {} restarts",
                                 share.name, StandingOf(save).cleared, save.ProgressLevel, save.Points,
                                 p.Restarts())
                  << std::endl;
    }
    EXPECT_TRUE(AllCleared(p.Save()));
    for (int run = 1; run <= kRuns; ++run) EXPECT_GE(p.Save().GetRunRecord(run)->Clears, 1) << run;
}

}  // namespace
}  // namespace jiffy::test
