// The shared cursor-menu rules and the visibility protocol, on kit widgets built in a bare world.
#include <gtest/gtest.h>

#include <vector>

#include "core/input/PlayerInputState.h"
#include "engine/scene/World.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/VisibilityHandle.h"
#include "ui/framework/WidgetLook.h"

namespace jiffy {
namespace {

// Drives a cursor menu frame by frame with hand-set input bits and reads back its cursor, flags,
// button states and sounds. The fixture builds the buttons in a bare world and catches sounds
// through the menu's static sink. A test opens the menu, feeds a frame, then calls Navigate,
// Update or Cancel; an empty frame between two presses makes the second count as new. The last
// test follows the visibility handle through its request and apply passes. The constants are bit
// numbers for SetBit.
constexpr int kUp = 0, kDown = 1, kConfirm = 5, kStickDown = 9;

// One frame of input with `bits` held (newly pressed when they were not held before).
struct Input {
    PlayerInputState state{0};
    // Each frame starts from nothing held, as the input layer builds its mask afresh.
    void Frame(std::initializer_list<int> bits) {
        state.Reset();
        for (int b : bits) state.SetBit(b);
        // Stepping comes after the bits are set, since this is where the new mask is compared with
        // the last one to find fresh presses.
        state.StepMasks(1.0f / 60.0f);
    }
};

class CursorMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        CursorMenu::SoundSink() = [this](UiSound s) { sounds.push_back(s); };
    }
    // The sink is static and its lambda holds this fixture, so it must be cleared before the
    // fixture goes away. Otherwise a later menu would call into a destroyed object.
    void TearDown() override { CursorMenu::SoundSink() = nullptr; }

    // Adds count buttons. Target and button join the menu in the same pass, so index i means the
    // same choice in targets, in the menu's buttons and in the target's id.
    CursorMenu& Build(int count) {
        for (int i = 0; i < count; ++i) {
            auto& o = world.CreateObject("Button" + std::to_string(i));
            o.AddComponent<WidgetLook>();
            auto& e = o.AddComponent<AnimatedUiElement>();
            e.BindOwnParts();
            auto& t = o.AddComponent<MenuButtonTarget>();
            t.id = i;
            targets.push_back(&t);
            menu.Group().Add(&t);
            menu.AddButton(&e);
        }
        return menu;
    }
    std::string StateOf(int i) { return menu.Button(i)->CurrentState(); }

    // Declared before the menu and so destroyed after it: the menu and the target list point at
    // components that live in this world.
    eng::World world;
    CursorMenu menu;
    std::vector<MenuButtonTarget*> targets;
    std::vector<UiSound> sounds;
    Input in;
};

TEST_F(CursorMenuTest, CursorWrapsBothWaysAndStepsOverChoicesThatAreOff) {
    Build(4);
    menu.Open();
    in.Frame({kUp});
    menu.Navigate(in.state);
    EXPECT_EQ(menu.cursor, 3) << "up on the first reaches the last";
    in.Frame({});
    in.Frame({kDown});
    menu.Navigate(in.state);
    EXPECT_EQ(menu.cursor, 0) << "down on the last reaches the first";

    menu.SetChoiceEnabled(1, false);
    menu.SetChoiceEnabled(2, false);
    in.Frame({});
    in.Frame({kStickDown});
    menu.Navigate(in.state);
    // From 0, one step down passes 1 and 2, which are off, and lands on 3.
    EXPECT_EQ(menu.cursor, 3) << "the stick counts and choices that are off are skipped";
    EXPECT_FALSE(targets[1]->inputEnabled);
    EXPECT_EQ(StateOf(1), "Disabled");

    // Opening on a choice that is off puts the cursor on the next one that is on.
    menu.Open(1);
    EXPECT_EQ(menu.cursor, 3);
}

TEST_F(CursorMenuTest, UpAndDownTogetherKeepTheCursorButSoundOnce) {
    Build(3);
    menu.Open();
    // Drops whatever opening the menu played, so that only the sound of the next update is
    // counted.
    sounds.clear();
    in.Frame({kUp, kDown});
    EXPECT_FALSE(menu.Update(in.state));
    EXPECT_EQ(menu.cursor, 0);
    EXPECT_EQ(sounds, std::vector<UiSound>{UiSound::Cursor});
}

TEST_F(CursorMenuTest, ButtonsRestInResetUntilVisited) {
    Build(3);
    menu.Open();
    EXPECT_EQ(StateOf(0), "Cursor");
    EXPECT_EQ(StateOf(1), "Reset");
    in.Frame({kDown});
    menu.Update(in.state);
    // A button that has been left goes to Normal, not back to Reset; Reset lasts only until the
    // first visit.
    EXPECT_EQ(StateOf(0), "Normal");
    EXPECT_EQ(StateOf(1), "Cursor");
    EXPECT_EQ(StateOf(2), "Reset") << "not yet visited";
    // The highlight never restarts the state already showing.
    const int plays = menu.Button(1)->PlayCount();
    menu.Highlight(1);
    EXPECT_EQ(menu.Button(1)->PlayCount(), plays);
}

TEST_F(CursorMenuTest, AClickDecidesForTheClickedButtonAndASecondIsIgnored) {
    Build(3);
    menu.Open();
    // Sets the click by hand, as a pointer would, while the cursor is still on another button. The
    // update must move the cursor to the clicked one before deciding.
    targets[2]->clicked = true;
    in.Frame({});
    ASSERT_TRUE(menu.Update(in.state));
    EXPECT_EQ(menu.cursor, 2);
    EXPECT_TRUE(menu.decided);
    EXPECT_FALSE(menu.cancelled);
    EXPECT_EQ(StateOf(2), "Decided");
    EXPECT_EQ(menu.Button(2)->look->Current(), WidgetLook::State::Decided);
    for (auto* t : targets) EXPECT_FALSE(t->TakesInput()) << "targets are off until the next open";

    // The confirm key on the same frame as a click decides for the click.
    menu.Open();
    targets[1]->clicked = true;
    in.Frame({kConfirm});
    ASSERT_TRUE(menu.Update(in.state));
    EXPECT_EQ(menu.cursor, 1);
}

TEST_F(CursorMenuTest, CancelByKeyRightButtonOrBackButton) {
    Build(2);
    for (auto [bits, back] :
         std::vector<std::pair<std::vector<int>, bool>>{{{7}, false}, {{25}, false}, {{}, true}}) {
        menu.Open();
        // The empty frame releases the keys of the previous round. The mask is then built by hand
        // because Frame takes an initializer list and the bits here come in a vector.
        in.Frame({});
        in.state.Reset();
        for (int b : bits) in.state.SetBit(b);
        in.state.StepMasks(1.0f / 60.0f);
        EXPECT_TRUE(menu.Cancel(in.state, back));
        EXPECT_TRUE(menu.decided && menu.cancelled);
        in.Frame({});
    }
    menu.Open();
    // Opening again clears both flags left by the last cancel.
    EXPECT_FALSE(menu.decided || menu.cancelled);
}

TEST(VisibilityHandleTest, FollowsTheFrameProtocol) {
    eng::World world;
    auto& o = world.CreateObject("View");
    VisibilityHandle h(&o);
    // Apply returns whether it changed anything, and a request lasts for one pass only. Here the
    // first pass shows the view and returns true, the second finds it shown already and returns
    // false, and the third has no request, so it hides the view and returns true. Two requests
    // before one pass count as one.
    EXPECT_FALSE(o.ActiveSelf()) << "hidden at once";
    h.RequestShow();
    EXPECT_TRUE(h.Apply()) << "a view asked for in its first frame shows";
    EXPECT_TRUE(o.ActiveSelf());
    h.RequestShow();
    h.RequestShow();
    EXPECT_FALSE(h.Apply()) << "asked again: nothing to touch";
    EXPECT_TRUE(h.Apply()) << "not asked since the last pass: hidden";
    EXPECT_FALSE(o.ActiveSelf());

    auto& s = world.CreateObject("List");
    VisibilityHandle scaled(&s, VisibilityHandle::Mode::Scale);
    // In scale mode the object stays active and is hidden by a scale of zero instead.
    EXPECT_TRUE(s.ActiveSelf());
    EXPECT_EQ(s.GetTransform().LocalScale(), glm::vec3(0));
    scaled.RequestShow();
    scaled.Apply();
    EXPECT_EQ(s.GetTransform().LocalScale(), glm::vec3(1));
}

}  // namespace
}  // namespace jiffy
