// Pictures of the options, run select and records screens at the window sizes players use, for a
// person to look at (written to the test output folder). Each screen is entered as the main menu
// would enter it; the test checks that every picture was drawn and that the focus is on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/flow/DrawingRig.h"
#include "core/flow/GameRig.h"
#include "core/flow/TitleScreenController.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "steam/host/RecordsStore.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/options/OptionsScreenController.h"
#include "ui/screens/records/RecordsScreenController.h"
#include "ui/screens/records/RecordsUiController.h"
#include "ui/screens/records/RecordsView.h"
#include "ui/screens/run_select/RunSelectScreenController.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::DrawingRig;
using test::FocusPixels;

struct Shot {
    glm::ivec2 size;
    const char* name;
};

void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.name;
}

class MenuScreensLook : public ::testing::TestWithParam<Shot> {};

TEST_P(MenuScreensLook, OptionsRunSelectAndRecords) {
    const Shot shot = GetParam();
    DataFolder folder(std::string("menu-look-") + shot.name);
    DrawingRig game(folder.path, shot.size);
    ASSERT_TRUE(game.Ok());
    eng::World& world = game.Host().GetWorld();
    ASSERT_TRUE(game.Until([&] {
        auto* t = world.FindFirst<TitleScreenController>(true);
        return t && t->State() == TitleState::Waiting;
    }));
    const std::filesystem::path out = std::filesystem::path(JIFFY_TEST_OUTPUT) / "menus";
    std::filesystem::create_directories(out);
    auto shoot = [&](const std::string& what) {
        for (int i = 0; i < 20; ++i) game.Frame(i == 19);
        const std::string path = (out / (what + "_" + shot.name + ".png")).string();
        std::string error;
        EXPECT_TRUE(game.Host().Screenshot(path, error)) << error;
        return path;
    };

    GameServices::RequestScene(SceneId::Options);
    ASSERT_TRUE(game.Until([&] {
        auto* c = world.FindFirst<OptionsScreenController>(true);
        return c && c->State() == OptionsScreenState::Categories;
    }));
    game.Tap("Down");
    EXPECT_GT(FocusPixels(shoot("options_list")), 100) << "the cursor's row shows its focus";
    game.Tap("Up");
    game.Tap("Return");
    game.Tap("Right");
    shoot("options_sound");
    game.Tap("Escape");
    game.Frames(3);
    game.Tap("Down");
    game.Tap("Return");
    shoot("options_display");
    game.Tap("Escape");
    game.Frames(3);
    game.Tap("Down");
    game.Tap("Return");
    for (int page = 1; page <= 6; ++page) {
        shoot("options_help_" + std::to_string(page));
        game.Tap("Right");
    }
    game.Tap("Escape");
    game.Frames(3);
    game.Tap("Escape");
    ASSERT_TRUE(game.Until([&] { return Probe(world).scene == static_cast<int>(SceneId::MainMenu); }));

    // Run select with the first world cleared, so that its runs open and the rest stay locked.
    SaveData& save = GameManager::Instance()->GetSaveData();
    save.SetWorldCleared(1, true);
    GameServices::RequestScene(SceneId::RunSelect);
    ASSERT_TRUE(game.Until([&] {
        auto* c = world.FindFirst<RunSelectScreenController>(true);
        return c && c->State() == RunSelectState::Browsing;
    }));
    shoot("run_select");
    game.Tap("Down");
    game.Tap("Down");
    game.Tap("Down");
    game.Frames(40);  // the column has slid and the centre preview has faded in
    shoot("run_select_locked");
    game.Tap("Escape");
    ASSERT_TRUE(game.Until([&] { return Probe(world).scene == static_cast<int>(SceneId::MainMenu); }));

    GameServices::RequestScene(SceneId::Records);
    ASSERT_TRUE(game.Until([&] {
        auto* c = world.FindFirst<RecordsScreenController>(true);
        return c && c->State() == RecordsScreenState::Loading;
    }));
    shoot("records_loading");
    ASSERT_TRUE(game.Until([&] {
        auto* c = world.FindFirst<RecordsScreenController>(true);
        return c && c->State() == RecordsScreenState::Browse;
    }));
    shoot("records_empty");
    // A filled board, with a long name, a tag-like name and an unknown icon among the entries.
    RecordsStore& store = RecordsUiController::Instance()->Store();
    store.TopEntries[1].Rows = {
        LeaderboardRow(1, false, 12345, "Tin Soldier", 4, 7, 9),
        LeaderboardRow(2, false, 13210, "<b>Bold</b> Betty", 999, 2, 3),
        LeaderboardRow(3, false, 14002, "A very long name that goes on and on", 12, 30, 31)};
    store.NearbyEntries[1].Rows = {LeaderboardRow(41, false, 20012, "Neighbour", 3, 3, 3),
                                   LeaderboardRow(42, false, 20100, "tester", 1, 1, 1)};
    RecordsUiController::Instance()->View().RefreshPanels();
    shoot("records_top");
    game.Tap("Tab");
    shoot("records_around");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreensLook,
                         ::testing::Values(Shot{{1280, 720}, "1280x720"}, Shot{{1280, 800}, "1280x800"},
                                           Shot{{1920, 1080}, "1920x1080"}, Shot{{3840, 2160}, "3840x2160"}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return "At" + std::to_string(info.param.size.x) + "x" +
                                    std::to_string(info.param.size.y);
                         });

}  // namespace
}  // namespace jiffy
