// Pictures of the collection, player card and daily draw screens at the four sizes the game is laid
// out for, written to test-output/screens/ for a person to look at; nothing may log an error. At each
// size the screens are then worked by the mouse alone, so every click lands where it is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/LogCapture.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/DrawingRig.h"
#include "core/flow/GameRig.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "save/data/SaveData.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/card/PlayerProfileScreenController.h"
#include "ui/screens/card/ProfileCardView.h"
#include "ui/screens/collection/CollectionScreenController.h"
#include "ui/screens/collection/CollectionView.h"
#include "ui/screens/draw/DailyDrawScreenController.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::DrawingRig;

// A window size and the label that goes into its save folder, picture names and test name.
struct Size {
    glm::ivec2 size;
    const char* name;
};

// Found by GoogleTest through argument-dependent lookup, so a failure names the size instead of
// dumping the struct's bytes.
void PrintTo(const Size& s, std::ostream* os) {
    *os << s.name;
}

class ScreensLook : public ::testing::TestWithParam<Size> {};

TEST_P(ScreensLook, CollectionCardAndDrawAtEverySizeAndByMouse) {
    const Size s = GetParam();
    // Starts before the game is built, so errors logged during startup count as well.
    testing::LogCapture log;
    DataFolder folder(std::string("screens-look-") + s.name);
    // The player's name carries markup tags, so the pictures show how such a name is drawn.
    DrawingRig game(folder.path, s.size, "Tinker <b>Tess</b>");
    ASSERT_TRUE(game.Ok());
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::Title); }));
    const std::filesystem::path out = std::filesystem::path(JIFFY_TEST_OUTPUT) / "screens";
    std::filesystem::create_directories(out);
    auto shot = [&](const std::string& what) { game.Shot((out / (what + "_" + s.name + ".png")).string()); };
    SaveData& save = *GameServices::GetSaveData();
    // Requests a scene and steps frames until three things hold together: the scene is current,
    // its controller is in the expected state and the fade has settled. Messages are closed on the
    // way, since they could keep the screen from getting there. After 3600 frames it fails; FAIL
    // returns from this lambda only, so the test body goes on from there.
    auto enter = [&](SceneId id, const std::function<bool()>& ready) {
        GameServices::RequestScene(id);
        for (int i = 0; i < 3600; ++i) {
            if (game.Scene() == static_cast<int>(id) && ready() && GameServices::IsFadeSettled()) return;
            game.CloseMessages();
            game.Frame();
        }
        FAIL() << "scene " << static_cast<int>(id);
    };

    // The collection, with a few goals met and today's lineup.
    for (int id : {0, 3, 5, 9}) save.SetCollectionBit(id, true);
    save.DailyLineup = {1, 4, 6, 8};
    save.SetNoticeBit(1, true);
    enter(SceneId::Collection, [&] {
        // The controller is not there until the scene has loaded, so each of these conditions
        // checks the pointer before asking for the state.
        auto* c = game.Find<CollectionScreenController>();
        return c && c->State() == CollectionScreenState::Browse;
    });
    for (int i = 0; i < 3; ++i) game.Tap("Down");
    shot("collection_goals");
    // Seven more steps on top of the first three put the cursor ten rows down, enough to scroll
    // the list.
    for (int i = 0; i < 7; ++i) game.Tap("Down");
    shot("collection_goals_scrolled");
    game.Tap("E");
    shot("collection_today");
    game.Tap("Escape");
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }));

    // The player card, with a few more parts owned (some of them new).
    for (int id : {9, 12, 14, 20, 33, 41, 50}) {
        save.UnlockIcon(id);
        // Only ids above 30 are marked new, so 33, 41 and 50 are new while 9, 12, 14 and 20 are
        // owned but seen.
        save.SetIconNew(id, id > 30);
    }
    for (int id : {40, 41, 77}) {
        save.UnlockTitleFirstWord(id);
        save.UnlockTitleSecondWord(id);
        // Only the second words are marked new; the first words with the same ids are owned
        // without the mark.
        save.SetTitleSecondWordNew(id, true);
    }
    enter(SceneId::PlayerCard, [&] {
        auto* c = game.Find<PlayerProfileScreenController>();
        return c && c->State() == PlayerCardState::Edit;
    });
    game.Tap("Right");
    game.Tap("Down");
    shot("card_icons");
    game.Tap("E");
    game.Tap("Down");
    // Return equips the word under the cursor, and the message this raises is pictured before it
    // is closed to show the titles beneath.
    game.Tap("Return");
    shot("card_message");
    game.CloseMessages();
    shot("card_titles");
    game.Tap("Escape");
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }));

    // The draw: the menu with the first-draw price, the reveal and the prize.
    save.SetPoints(4321);
    // Filled in by the condition below and used for the rest of the draw; it is valid only while
    // that scene stays loaded.
    DailyDrawScreenController* draw = nullptr;
    enter(SceneId::DailyDraw, [&] {
        draw = game.Find<DailyDrawScreenController>();
        return draw && draw->State() == DrawState::Menu;
    });
    shot("draw_menu");
    game.Tap("Return");
    // Each stage of the reveal is waited for in its order of play, then given some frames to move
    // on, so the picture catches it partway and not on its first frame.
    ASSERT_TRUE(game.Until([&] { return draw->State() == DrawState::RevealA; }));
    for (int i = 0; i < 20; ++i) game.Frame();
    shot("draw_reveal_box");
    ASSERT_TRUE(game.Until([&] { return draw->State() == DrawState::RevealB; }));
    for (int i = 0; i < 20; ++i) game.Frame();
    shot("draw_reveal_burst");
    ASSERT_TRUE(game.Until([&] { return draw->State() == DrawState::Result; }));
    for (int i = 0; i < 40; ++i) game.Frame();
    shot("draw_result");
    game.Tap("Return");
    game.CloseMessages();
    // Back at the menu the first draw has been used up, so this picture shows the regular price
    // where the earlier one showed the first-draw price.
    ASSERT_TRUE(game.Until([&] { return draw->State() == DrawState::Menu; }));
    shot("draw_menu_regular");
    // The target is named by its object path and clicked at its place on screen, so the same line
    // works at every size.
    game.Click(game.At("DailyDraw/Menu/Rows/Quit/Face"));
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }));

    // The mouse alone: rows, tabs, switches, arrows and the back button of every screen.
    enter(SceneId::Collection, [&] {
        auto* c = game.Find<CollectionScreenController>();
        return c && c->State() == CollectionScreenState::Browse;
    });
    CollectionView& view = *CollectionScreenController::View();
    game.Click(game.At("Collection/List/Rows/Row2/Face"));
    // Rows are numbered from 0, so Row2 is the third row shown.
    EXPECT_EQ(view.List().CursorRow(), 2);
    game.Click(game.At("Collection/List/Tabs/Tab1/Face"));
    EXPECT_EQ(view.Tab(), CollectionTab::Items);
    game.Click(game.At("Collection/List/Tabs/Next/Face"));
    EXPECT_EQ(view.Tab(), CollectionTab::Conditions);
    // The position before the clicks is kept because only the movement matters: how far eight
    // clicks scroll may differ with the size.
    const int top = view.List().Top();
    for (int i = 0; i < 8; ++i) game.Click(game.At("Collection/List/Down/Face"));
    EXPECT_GT(view.List().Top(), top) << "the page arrow scrolls";
    game.Click(game.At("Ticker/Back"));
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }));

    enter(SceneId::PlayerCard, [&] {
        auto* c = game.Find<PlayerProfileScreenController>();
        return c && c->State() == PlayerCardState::Edit;
    });
    game.Click(game.At("PlayerCard/Icons/Grid/Slot5/Face"));
    // The slot's number on screen is also its index in the save's list of icons.
    EXPECT_EQ(save.PlayerCard.First, save.IconIds[5]) << "one click equips the icon";
    // The message raised by equipping is closed first, so that the next click reaches the tab.
    game.CloseMessages(true);
    game.Click(game.At("PlayerCard/Tabs/Tab1/Unselected"));
    EXPECT_EQ(PlayerProfileScreenController::Card()->tab, 1);
    // Puts the focus on the first words, so the click on a second word has a focus to move. With
    // the focus already there, that click would equip at once.
    PlayerProfileScreenController::SetActiveWordCategory(0);
    game.Click(game.At("PlayerCard/Words/Second/Rows/Row3/Face"));
    EXPECT_EQ(PlayerProfileScreenController::ActiveWordCategory(), 1) << "the first click moves the focus";
    // Shows that moving the focus left the equipped word alone; this needs row 3 to hold a word
    // other than the current one.
    EXPECT_NE(save.PlayerCard.Third, save.TitleSecondWordIds[3]);
    game.CloseMessages(true);
    game.Click(game.At("PlayerCard/Words/Second/Rows/Row3/Face"));
    EXPECT_EQ(save.PlayerCard.Third, save.TitleSecondWordIds[3]) << "the second click equips";
    game.CloseMessages(true);
    game.Click(game.At("Ticker/Back"));
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }));
    // Checked last so that it covers startup, the keyboard part and the mouse part, with a failure
    // for each error line.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

// Three of the sizes are 16:9 and 1280x800 is 16:10, so both shapes of screen are covered. The
// generated test names may hold only letters, digits and underscores, which "At" followed by the
// size keeps to.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensLook,
                         ::testing::Values(Size{{1280, 720}, "1280x720"}, Size{{1280, 800}, "1280x800"},
                                           Size{{1920, 1080}, "1920x1080"}, Size{{3840, 2160}, "3840x2160"}),
                         [](const auto& info) { return std::string("At") + info.param.name; });

}  // namespace
}  // namespace jiffy
