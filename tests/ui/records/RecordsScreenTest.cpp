// The records screen inside the whole game, on the machine's own store client: the boards of several
// accounts, the empty boards, a failed and an unanswered download, and a change of month; and the
// rows' rules for names, ranks and unknown card parts.
#include <gtest/gtest.h>

#include <fstream>

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "core/flow/TitleScreenController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "save/data/SaveData.h"
#include "steam/client/LocalSteamClient.h"
#include "steam/host/SteamApiHost.h"
#include "ui/framework/KeyedSpriteSwitcher.h"
#include "ui/messages/MessageWindow.h"
#include "ui/records/RecordsScreenController.h"
#include "ui/records/RecordsUiController.h"
#include "ui/records/RecordsView.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::GameRig;
using S = RecordsScreenState;

// The store client of one account of this machine, with an optional fault.
void UseAccount(const DataFolder& data, uint32_t account, const std::string& name,
                SteamCall call = SteamCall::Init, SteamFault fault = SteamFault::None) {
    SteamApiHost::SetClientFactory([=, path = data.path.string()] {
        auto c = std::make_unique<LocalSteamClient>(SteamStartInfo{path, name, "en_GB", account, false});
        if (fault != SteamFault::None) c->SetFault(call, fault);
        return c;
    });
}

struct ClientReset {
    ~ClientReset() { SteamApiHost::SetClientFactory({}); }
};

bool AtTitle(GameRig& game) {
    auto* title = game.Find<TitleScreenController>();
    return title && title->State() == TitleState::Waiting;
}

RecordsScreenController* OpenRecords(GameRig& game, float limit = 30) {
    if (!game.Until([&] { return AtTitle(game); })) return nullptr;
    GameServices::RequestScene(SceneId::Records);
    RecordsScreenController* c = nullptr;
    game.Until(
        [&] {
            c = game.Find<RecordsScreenController>();
            return c && (c->State() == S::Browse || c->State() == S::Error);
        },
        limit);
    return c;
}

// A best of this month (the rig's calendar reads 2026-03-01) on run 1, a time run.
void SetMonthlyBest(int centiseconds) {
    RunRecord* r = GameManager::Instance()->GetSaveData().GetRunRecord(1);
    r->Clears = 1;
    r->Best = r->MonthlyBest = centiseconds;
    r->BestDate = r->MonthlyDate = {2026, 3, 1, 10, 0, 0};
}

RecordsView& View() {
    return RecordsUiController::Instance()->View();
}

TEST(RecordsScreen, ShowsTheBoardsOfEveryAccountOfTheMachine) {
    DataFolder data("records-accounts");
    ClientReset reset;
    // Two other accounts post their best of the month from their own visits.
    for (auto [account, name, score] : {std::tuple{2u, "Ada", 12345}, std::tuple{3u, "<b>Bo</b>", 9000}}) {
        UseAccount(data, account, name);
        GameRig game(data.path);
        ASSERT_TRUE(game.Until([&] { return AtTitle(game); }));
        SetMonthlyBest(score);
        RecordsScreenController* c = OpenRecords(game);
        ASSERT_TRUE(c);
        ASSERT_EQ(c->State(), S::Browse);
    }
    UseAccount(data, 1, "tester");
    GameRig game(data.path);
    ASSERT_TRUE(game.Until([&] { return AtTitle(game); }));
    SetMonthlyBest(15000);
    RecordsScreenController* c = OpenRecords(game);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->State(), S::Browse);
    const RecordsStore& store = RecordsUiController::Instance()->Store();
    ASSERT_EQ(store.TopEntries.at(1).Rows.size(), 3u);
    EXPECT_EQ(store.TopEntries.at(1).Rows[0].DisplayName, "<b>Bo</b>");

    RecordEntryRow& first = View().Panel(0).Row(0);
    EXPECT_TRUE(first.root.Get()->ActiveSelf());
    EXPECT_EQ(first.nameText.Get()->text, "<b>Bo</b>") << "a name is drawn as written";
    EXPECT_TRUE(first.nameText.Get()->literal);
    EXPECT_TRUE(first.rankIcon.Get()->Object().ActiveSelf());
    EXPECT_EQ(first.rankText.Get()->text, "");
    EXPECT_EQ(View().Panel(0).Row(1).scoreText.Get()->text, "2:03.45");
    EXPECT_EQ(View().Panel(0).Row(2).nameText.Get()->text, "tester");
    EXPECT_FALSE(View().Panel(0).Empty()->ActiveSelf());
    // The neighbour panels: run 18 before run 1, and run 2 after it, which nobody has played.
    EXPECT_EQ(View().Panel(1).PlanOf(0), 17);
    EXPECT_TRUE(View().Panel(2).Empty()->ActiveSelf());
    EXPECT_FALSE(View().Panel(2).Row(0).root.Get()->ActiveSelf());

    // Around the player; then the plan turns with the shoulder buttons, not with left and right.
    game.Tap("Tab");
    EXPECT_TRUE(View().aroundPlayer);
    EXPECT_EQ(View().Panel(0).Row(2).nameText.Get()->text, "tester");
    game.Tap("Right");
    EXPECT_EQ(View().plan, 0);
    game.Tap("Q");
    EXPECT_EQ(View().plan, 17);
    game.Tap("E");
    game.Tap("E");
    EXPECT_EQ(View().plan, 1) << "a turn during a slide snaps and turns again";
    game.Tap("Escape");
    EXPECT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }, 10));
}

TEST(RecordsScreen, EmptyBoardsAndANewMonthShowTheNoEntriesText) {
    DataFolder data("records-empty");
    ClientReset reset;
    // A board of last month only: this month's boards are empty.
    std::filesystem::create_directories(data.path / "local-store");
    std::ofstream(data.path / "local-store" / "leaderboards.json")
        << R"({"2026-02-run-01": {"sort": 1, "display": 3, "entries": [)"
        << R"({"account": 5, "name": "Old", "score": 4000, "details": [2, 2, 2], "sequence": 1}]}})";
    UseAccount(data, 1, "tester");
    GameRig game(data.path);
    RecordsScreenController* c = OpenRecords(game);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->State(), S::Browse);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(View().Panel(p).Empty()->ActiveSelf()) << p;
        for (int r = 0; r < 3; ++r) EXPECT_FALSE(View().Panel(p).Row(r).root.Get()->ActiveSelf());
    }
    EXPECT_TRUE(RecordsUiController::Instance()->Store().TopEntries.at(1).Rows.empty());
}

TEST(RecordsScreen, AFailedOrUnansweredDownloadEndsInTheErrorWindow) {
    for (SteamFault fault : {SteamFault::Fail, SteamFault::NeverAnswer}) {
        SCOPED_TRACE(fault == SteamFault::Fail ? "failed" : "never answered");
        DataFolder data("records-error");
        ClientReset reset;
        UseAccount(data, 1, "tester", SteamCall::DownloadEntries, fault);
        GameRig game(data.path);
        RecordsScreenController* c = OpenRecords(game, 60);
        ASSERT_TRUE(c);
        ASSERT_EQ(c->State(), S::Error);
        ASSERT_TRUE(c->ErrorWindow());
        EXPECT_TRUE(RecordsUiController::Instance()->Store().TopEntries.empty())
            << "no partial board is shown";
        // The board can't be left while the window is up; confirming it leads to the empty boards.
        game.Tap("Escape");
        game.Frames(2);
        EXPECT_NE(game.Scene(), static_cast<int>(SceneId::MainMenu));
        ASSERT_TRUE(game.Until([&] {
            if (c->ErrorWindow()) game.Tap("Return");
            return c->State() == S::Browse;
        }));
        EXPECT_TRUE(View().Panel(0).Empty()->ActiveSelf());
    }
}

TEST(RecordsScreen, RowsShowNamesAsWrittenAndDefaultsForUnknownParts) {
    EXPECT_EQ(RecordEntryRow::ShownName("Ann\xff\xfe"), "Ann\xef\xbf\xbd\xef\xbf\xbd")
        << "bad bytes become U+FFFD";
    EXPECT_EQ(RecordEntryRow::ShownName(std::string(40, 'x')), std::string(24, 'x') + "\xe2\x80\xa6");
    EXPECT_EQ(RecordEntryRow::ShownName("a\nb"), "a b");

    DataFolder data("records-rows");
    ClientReset reset;
    UseAccount(data, 1, "tester");
    GameRig game(data.path);
    RecordsScreenController* c = OpenRecords(game);
    ASSERT_TRUE(c);
    RecordsStore& store = RecordsUiController::Instance()->Store();
    // Run 10 is the course's, scored by points; a known row, then one with ids no table has.
    store.TopEntries[10].Rows = {LeaderboardRow(1, true, 1234, "Known", 5, 6, 7),
                                 LeaderboardRow(4, true, 99, "Unknown", 999, 9999, 0)};
    View().plan = 9;
    View().RefreshPanels();
    RecordEntryRow& known = View().Panel(0).Row(0);
    RecordEntryRow& unknown = View().Panel(0).Row(1);
    const SpriteEntry* def = GameManager::GetGameDatabase()->uiConfig.GetSpriteTableC().Get("icon_1");
    ASSERT_TRUE(def);
    EXPECT_NE(known.cardIcon.Get()->sprite, def->sprite);
    EXPECT_EQ(unknown.cardIcon.Get()->sprite, def->sprite) << "the default, not the row above's";
    EXPECT_EQ(unknown.titleText.Get()->text,
              GameManager::Localize("card.first.001") + GameManager::Localize("card.second.001"));
    EXPECT_EQ(unknown.rankText.Get()->text, "4");
    EXPECT_FALSE(unknown.rankIcon.Get()->Object().ActiveSelf());
    EXPECT_EQ(known.scoreLabel.Get()->text, GameManager::Localize("records.points"));
    EXPECT_EQ(known.scoreText.Get()->text, "1,234 pts");
    EXPECT_FALSE(View().Panel(0).Row(2).root.Get()->ActiveSelf());
}

}  // namespace
}  // namespace jiffy
