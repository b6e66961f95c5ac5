#include <gtest/gtest.h>

#include "InputTestDevices.h"
#include "core/input/PointerGestureTracker.h"
#include "core/input/PointerInputPair.h"
#include "engine/scene/World.h"

namespace {

using jiffy::PointerGesture;
using jiffy::PointerGestureTracker;

constexpr float kHeight = 720;

// Window pixels (y down) of a point given with y up.
glm::vec2 Window(glm::vec2 yUp) {
    return {yUp.x, kHeight - yUp.y};
}

class GestureTest : public ::testing::Test {
protected:
    template <typename F>
    void Frame(F between) {
        dev.input.BeginFrame();
        between();
        mouse.Tick(&dev.input, kHeight);
        touch.Tick(&dev.input, kHeight);
    }
    // Press at `from`, release at `to` one frame later (positions y up).
    void Click(glm::vec2 from, glm::vec2 to) {
        Frame([&] { dev.Mouse(1, true, Window(from)); });
        Frame([&] { dev.Mouse(1, false, Window(to)); });
    }

    jiffy::test::Devices dev;
    PointerGestureTracker mouse{jiffy::PointerMode::Mouse};
    PointerGestureTracker touch{jiffy::PointerMode::Touch};
};

TEST_F(GestureTest, ReleaseCodesByDirectionAndTapBox) {
    struct Case {
        glm::vec2 move;
        PointerGesture code;
    };
    const Case cases[] = {
        {{20, 10}, PointerGesture::Tap},          {{-30, 30}, PointerGesture::Tap},  // the box is inclusive
        {{40, 40}, PointerGesture::SwipeUp},  // a diagonal counts as vertical
        {{100, -20}, PointerGesture::SwipeRight}, {{10, -90}, PointerGesture::SwipeDown},
        {{-31, 0}, PointerGesture::SwipeLeft},    {{-40, -40}, PointerGesture::SwipeDown},
    };
    for (const Case& c : cases) {
        glm::vec2 from(400, 300);
        Click(from, from + c.move);
        EXPECT_EQ(mouse.ReleaseGesture(), c.code) << c.move.x << "," << c.move.y;
        // The release code lasts one frame.
        Frame([] {});
        EXPECT_EQ(mouse.ReleaseGesture(), PointerGesture::None);
    }
}

TEST_F(GestureTest, HeldCodeAndDragFollowThePointer) {
    Frame([&] { dev.Mouse(1, true, Window({500, 200})); });
    EXPECT_EQ(mouse.HeldGesture(), PointerGesture::None);
    Frame([&] { dev.MoveMouse(Window({480, 210})); });
    EXPECT_EQ(mouse.HeldGesture(), PointerGesture::Tap);  // inside the 50 pixel hold box
    Frame([&] { dev.MoveMouse(Window({440, 200})); });
    EXPECT_EQ(mouse.HeldGesture(), PointerGesture::SwipeLeft);
    EXPECT_EQ(mouse.MaxHeldDistance(), 60);
    EXPECT_EQ(mouse.GetDragVector(), glm::vec2(-60, 0));
    Frame([&] { dev.Mouse(1, false, Window({440, 200})); });
    EXPECT_EQ(mouse.ReleaseGesture(), PointerGesture::SwipeLeft);
    Frame([] {});
    EXPECT_EQ(mouse.HeldGesture(), PointerGesture::None);
    EXPECT_EQ(mouse.GetDragVector(), glm::vec2(0));
    // A click that goes down and up between two frames is still a tap.
    Frame([&] {
        dev.Mouse(1, true, Window({10, 10}));
        dev.Mouse(1, false, Window({10, 10}));
    });
    Frame([] {});
    EXPECT_EQ(mouse.ReleaseGesture(), PointerGesture::Tap);
}

TEST_F(GestureTest, TouchSwipesFromTheTouchesOwnStart) {
    Frame([&] { dev.Touch(eng::InputEventKind::TouchDown, Window({100, 100})); });
    Frame([&] { dev.Touch(eng::InputEventKind::TouchMove, Window({100, 180})); });
    EXPECT_EQ(touch.HeldGesture(), PointerGesture::SwipeUp);
    Frame([&] { dev.Touch(eng::InputEventKind::TouchUp, Window({100, 260})); });
    EXPECT_EQ(touch.ReleaseGesture(), PointerGesture::SwipeUp);
    EXPECT_EQ(mouse.ReleaseGesture(), PointerGesture::None);  // the mouse tracker saw nothing
    Frame([] {});
    EXPECT_EQ(touch.ReleaseGesture(), PointerGesture::None);

    // A second finger that lands and lifts within one frame is judged from its own start, not the
    // first finger's.
    Frame([&] {
        dev.Touch(eng::InputEventKind::TouchDown, Window({600, 400}), 2);
        dev.Touch(eng::InputEventKind::TouchUp, Window({480, 400}), 2);
    });
    EXPECT_EQ(touch.ReleaseGesture(), PointerGesture::SwipeLeft);
}

TEST(PointerInputPair, TicksBothTrackersOnceInitialised) {
    jiffy::test::Devices dev;
    eng::World world;
    auto& pair = world.CreateObject("app").AddComponent<jiffy::PointerInputPair>();
    EXPECT_TRUE(jiffy::PointerInputPair::Exists());
    EXPECT_EQ(pair.MouseTracker(), nullptr);
    pair.SetInput(&dev.input);
    pair.SetScreenHeight(kHeight);
    pair.Init();
    ASSERT_TRUE(pair.MouseTracker() && pair.PointerTracker());
    EXPECT_EQ(pair.PointerTracker()->Mode(), jiffy::PointerMode::Touch);
    dev.input.BeginFrame();
    dev.Mouse(1, true, {100, 100});
    world.RunFrame(1.0f / 60);
    dev.input.BeginFrame();
    dev.Mouse(1, false, {100, 300});  // 200 pixels down the window: a swipe down
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(pair.MouseTracker()->ReleaseGesture(), PointerGesture::SwipeDown);
}

}  // namespace
