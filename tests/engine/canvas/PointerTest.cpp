#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/Scrollbar.h"

namespace canvas_test {
namespace {

using glm::vec2;

std::vector<std::string> g_events;

struct Listener : eng::Component,
                  eng::PointerHoverHandler,
                  eng::PointerPressHandler,
                  eng::PointerClickHandler,
                  eng::PointerDragHandler {
    std::string tag;
    void OnPointerEnter(const eng::PointerEventData&) override { g_events.push_back(tag + ".enter"); }
    void OnPointerExit(const eng::PointerEventData&) override { g_events.push_back(tag + ".exit"); }
    void OnPointerDown(const eng::PointerEventData&) override { g_events.push_back(tag + ".down"); }
    void OnPointerUp(const eng::PointerEventData&) override { g_events.push_back(tag + ".up"); }
    void OnPointerClick(const eng::PointerEventData&) override { g_events.push_back(tag + ".click"); }
    void OnBeginDrag(const eng::PointerEventData&) override { g_events.push_back(tag + ".begin"); }
    void OnDrag(const eng::PointerEventData& e) override {
        g_events.push_back(tag + ".drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(const eng::PointerEventData&) override { g_events.push_back(tag + ".end"); }
    vec2 lastDelta{0};
};

class Pointer : public CanvasFixture {
protected:
    void SetUp() override {
        g_events.clear();
        system.SetScreenSize({1920, 1080});
    }
    Listener& Listen(eng::GameObject& o, const char* tag) {
        auto& l = o.AddComponent<Listener>();
        l.tag = tag;
        return l;
    }
};

TEST_F(Pointer, EnterExitDownUpClickAndDragGoToTheNearestListener) {
    auto& canvas = MakeCanvas();
    auto& a = MakeImage(canvas.Object(), "A", {100, 100}, {-200, 0});
    auto& b = MakeImage(canvas.Object(), "B", {100, 100}, {200, 0});
    auto& icon = MakeImage(b.Object(), "Icon", {20, 20});  // no listener: B hears for it
    (void)icon;
    Listen(a.Object(), "a");
    Listen(b.Object(), "b");

    system.PointerMove({760, 540});
    system.PointerMove({1160, 540});
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.exit", "b.enter"}));
    g_events.clear();

    system.PointerDown({1160, 540});
    system.PointerUp({1162, 541});
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.down", "b.up", "b.click"}));
    g_events.clear();

    // Pressed on B, released on A: B hears up but there is no click; a drag began past the threshold.
    system.PointerDown({1160, 540});
    system.PointerMove({1165, 540});
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.down"}));
    system.PointerMove({760, 540});
    system.PointerUp({760, 540});
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.down", "b.exit", "a.enter", "b.begin", "b.drag", "b.up",
                                                  "b.end"}));
}

TEST_F(Pointer, ElementsMovingUnderARestingPointerAndWindowEvents) {
    auto& canvas = MakeCanvas();
    auto& a = MakeImage(canvas.Object(), "A", {100, 100}, {-200, 0});
    Listen(a.Object(), "a");
    eng::InputEvent move;
    move.kind = eng::InputEventKind::MouseMove;
    move.position = {960, 540};  // window pixels from the top left
    system.HandleInput(move);
    EXPECT_TRUE(g_events.empty());
    a.Rect()->anchoredPosition = {0, 0};
    world.RunFrame(1 / 60.0f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter"}));

    // Touch acts as the left button; window y runs down.
    a.Rect()->anchoredPosition = {0, 300};
    eng::InputEvent touch;
    touch.kind = eng::InputEventKind::TouchDown;
    touch.position = {960, 540 - 300};
    system.HandleInput(touch);
    touch.kind = eng::InputEventKind::TouchUp;
    system.HandleInput(touch);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click"}));

    // A release lost with the window's focus: the next press ends the old one without a click.
    g_events.clear();
    system.PointerDown({960, 840});
    system.PointerDown({960, 840});
    system.PointerUp({960, 840});
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.down", "a.up", "a.down", "a.up", "a.click"}));

    // A destroyed listener is simply forgotten.
    system.PointerDown({960, 840});
    world.Destroy(a.Object());
    world.RunFrame(1 / 60.0f);
    system.PointerUp({960, 840});
    EXPECT_EQ(system.Pressed(), nullptr);
}

TEST_F(Pointer, HoverFollowsAButtonMovedInTheTreeUnderARestingPointer) {
    auto& one = MakeCanvas("One");
    auto& two = MakeCanvas("Two");
    auto& panel = MakeElement(two.Object(), "Panel", {300, 300}, {400, 0});
    auto& a = MakeImage(one.Object(), "A", {100, 100});
    Listen(a.Object(), "a");
    system.PointerMove({960, 540});
    a.Object().SetParent(&panel.Object());  // now 400 units to the right
    world.RunFrame(1 / 60.0f);
    panel.anchoredPosition = {0, 0};
    world.RunFrame(1 / 60.0f);
    two.SetEnabled(false);  // nothing draws the panel any more
    world.RunFrame(1 / 60.0f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.exit", "a.enter", "a.exit"}));
}

class ScrollbarTest : public Pointer {
protected:
    // A horizontal track 500 units wide at the centre with a handle inside a sliding area that fills it.
    eng::Scrollbar& Make(eng::ScrollbarDirection direction, int steps, float size) {
        auto& canvas = MakeCanvas();
        auto& track = MakeImage(canvas.Object(), "Track", {500, 40});
        auto& area = MakeElement(track.Object(), "Area", {0, 0});
        area.Stretch();
        auto& handle = MakeImage(area.Object(), "Handle", {0, 0});
        handle.Rect()->Stretch();
        auto& bar = track.Object().AddComponent<eng::Scrollbar>();
        bar.handle = handle.Rect();
        bar.direction = direction;
        bar.numberOfSteps = steps;
        bar.size = size;
        bar.UpdateVisuals();
        return bar;
    }
    // Screen x of the handle's centre.
    float HandleX(eng::Scrollbar& bar) {
        auto c = bar.handle->CanvasCorners();
        return 960 + (c[0].x + c[2].x) / 2;
    }
};

TEST_F(ScrollbarTest, EveryStepIsReachedByDragAndByClick) {
    for (auto direction : {eng::ScrollbarDirection::LeftToRight, eng::ScrollbarDirection::RightToLeft}) {
        SCOPED_TRACE(static_cast<int>(direction));
        world.Clear();
        auto& bar = Make(direction, 6, 0.25f);
        std::vector<float> changes;
        bar.onValueChanged = [&](float v) { changes.push_back(v); };
        bool reversed = direction == eng::ScrollbarDirection::RightToLeft;
        float towardsOne = reversed ? -1.0f : 1.0f;
        // Handle 125 wide, travel 375: step k has its centre at -187.5 + 75 k from the track's centre.
        auto stepX = [&](int k) { return 960 + towardsOne * (-187.5f + 75.0f * k); };
        EXPECT_NEAR(HandleX(bar), stepX(0), 1e-3f);

        // Drag: grab the handle off-centre and carry it to each step's place in turn.
        float grab = HandleX(bar) + 20;
        system.PointerDown({grab, 540});
        for (int k = 0; k < 6; ++k) {
            system.PointerMove({stepX(k) + 20 + 10 * towardsOne, 540});  // a little past: snaps back
            EXPECT_EQ(bar.StepIndex(), k);
            EXPECT_NEAR(HandleX(bar), stepX(k), 1e-3f);
        }
        system.PointerMove({stepX(5) + 400 * towardsOne, 540});  // past the end: clamped
        EXPECT_EQ(bar.StepIndex(), 5);
        system.PointerUp({0, 540});
        EXPECT_FLOAT_EQ(bar.Value(), 1);

        // Click on the track beside the handle: one step towards the pointer each time.
        bar.SetValue(0);
        changes.clear();
        float farEnd = 960 + towardsOne * 240;
        for (int k = 1; k < 6; ++k) {
            system.PointerDown({farEnd, 540});
            system.PointerUp({farEnd, 540});
            EXPECT_EQ(bar.StepIndex(), k);
        }
        EXPECT_EQ(changes, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
        system.PointerDown({farEnd, 540});  // already at the end: no change
        system.PointerUp({farEnd, 540});
        EXPECT_EQ(changes.size(), 5u);
        float nearEnd = 960 - towardsOne * 240;
        for (int k = 4; k >= 0; --k) {
            system.PointerDown({nearEnd, 540});
            system.PointerUp({nearEnd, 540});
            EXPECT_EQ(bar.StepIndex(), k);
        }
    }
}

TEST_F(ScrollbarTest, NotInteractableIgnoresThePointer) {
    auto& bar = Make(eng::ScrollbarDirection::BottomToTop, 0, 0.5f);
    bar.interactable = false;
    system.PointerDown({960, 555});
    system.PointerUp({960, 555});
    EXPECT_EQ(bar.Value(), 0);
    bar.interactable = true;
    system.PointerDown({960, 555});  // above the handle (bottom half): a page up
    system.PointerUp({960, 555});
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
}

}  // namespace
}  // namespace canvas_test
