/*
 * Feeds hand-made events to eng::InputSystem and checks what its queries answer, frame by frame.
 * The builders fill one InputEvent each and leave the fields they don't set at their defaults.
 * BeginFrame opens a frame and ends one-frame answers such as pressed, released and wheel; Handle
 * then applies events, and queries made before the next BeginFrame read the current frame. No
 * system is shared between tests, so no held key or pad carries over.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

namespace {

using eng::InputEvent;
using eng::InputEventKind;
using eng::PadAxis;
using eng::PadButton;

InputEvent Key(InputEventKind kind, const char* name) {
    InputEvent e;
    e.kind = kind;
    e.key = name;
    return e;
}

InputEvent Mouse(InputEventKind kind, int button, glm::vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.position = at;
    return e;
}

// The family is worked out from vendor and product, not from the name, which has a default for
// tests that don't look at it.
InputEvent PadAdded(int id, uint16_t vendor, uint16_t product, const char* name = "pad") {
    InputEvent e;
    e.kind = InputEventKind::PadAdded;
    e.padId = id;
    e.vendor = vendor;
    e.product = product;
    e.padName = name;
    return e;
}

InputEvent PadRemoved(int id) {
    InputEvent e;
    e.kind = InputEventKind::PadRemoved;
    e.padId = id;
    return e;
}

InputEvent PadButtonEvent(int id, PadButton b, bool down) {
    InputEvent e;
    e.kind = down ? InputEventKind::PadButtonDown : InputEventKind::PadButtonUp;
    e.padId = id;
    e.padButton = b;
    return e;
}

// v is the raw device reading, before any dead zone; on the Y axes positive means down.
InputEvent Axis(int id, PadAxis a, float v) {
    InputEvent e;
    e.kind = InputEventKind::PadAxis;
    e.padId = id;
    e.padAxis = a;
    e.axisValue = v;
    return e;
}

// What the three key queries answer once all events of a frame are in.
struct KeyFrame {
    bool held, pressed, released;
};

// Runs frames of events through the system and records what "Return" reads in each.
std::vector<KeyFrame> RunKeyFrames(const std::vector<std::vector<InputEventKind>>& frames) {
    // One system serves the whole sequence, so a key held in one frame is still held in the next.
    // An empty inner list is a frame without events and still yields an entry.
    eng::InputSystem input;
    std::vector<KeyFrame> out;
    for (const auto& events : frames) {
        input.BeginFrame();
        for (auto kind : events) input.Handle(Key(kind, "Return"));
        out.push_back({input.KeyHeld("Return"), input.KeyPressed("Return"), input.KeyReleased("Return")});
    }
    return out;
}

TEST(InputSystem, KeyPressedAndReleasedLastExactlyOneFrame) {
    using K = InputEventKind;
    // Down arrives in frame 0 and up in frame 3; frames 1 and 2 show that holding doesn't repeat
    // the press, frame 4 that the release is gone.
    auto frames = RunKeyFrames({{K::KeyDown}, {}, {}, {K::KeyUp}, {}});
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_TRUE(frames[0].held && frames[0].pressed && !frames[0].released);
    EXPECT_TRUE(frames[1].held && !frames[1].pressed);
    EXPECT_TRUE(frames[2].held && !frames[2].pressed);
    EXPECT_TRUE(!frames[3].held && frames[3].released);
    EXPECT_TRUE(!frames[4].held && !frames[4].pressed && !frames[4].released);
}

TEST(InputSystem, TapInsideOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
    using K = InputEventKind;
    // Code that asks once per frame would miss the tap if the up took effect at once. The release
    // is put off instead: frame 0 reads held and pressed, frame 1 released, frame 2 nothing.
    auto frames = RunKeyFrames({{K::KeyDown, K::KeyUp}, {}, {}});
    EXPECT_TRUE(frames[0].held && frames[0].pressed && !frames[0].released);
    EXPECT_TRUE(!frames[1].held && !frames[1].pressed && frames[1].released);
    EXPECT_TRUE(!frames[2].held && !frames[2].released);

    // Down, up and down again in one frame stays held and is not released later.
    auto again = RunKeyFrames({{K::KeyDown, K::KeyUp, K::KeyDown}, {}});
    // The second down cancels the release that the up had put off.
    EXPECT_TRUE(again[1].held && !again[1].released);
}

TEST(InputSystem, KeysAreIndependentAndFocusLossReleasesEverything) {
    eng::InputSystem input;
    input.BeginFrame();
    input.Handle(Key(InputEventKind::KeyDown, "Left"));
    input.Handle(Key(InputEventKind::KeyDown, "Space"));
    input.Handle(Key(InputEventKind::KeyUp, "Return"));  // never down: ignored
    EXPECT_TRUE(input.KeyHeld("Left"));
    EXPECT_FALSE(input.KeyHeld("Right"));
    EXPECT_TRUE(input.AnyKeyPressed());
    input.BeginFrame();
    EXPECT_TRUE(input.AnyKeyHeld());
    EXPECT_FALSE(input.AnyKeyPressed());
    // Takes effect within the current frame: both keys were down since the frame before, so they
    // read as released at once, without waiting for BeginFrame.
    input.ReleaseAll();
    EXPECT_FALSE(input.KeyHeld("Left"));
    EXPECT_TRUE(input.KeyReleased("Space"));
    input.BeginFrame();
    EXPECT_FALSE(input.AnyKeyHeld());
}

TEST(InputSystem, MouseButtonsPositionDeltaAndWheel) {
    eng::InputSystem input;
    input.BeginFrame();
    input.Handle(Mouse(InputEventKind::MouseMove, 0, {100, 50}));
    // A button event carries a position too and moves the pointer, so no separate move to (110,
    // 60) is needed.
    input.Handle(Mouse(InputEventKind::MouseDown, 3, {110, 60}));
    InputEvent wheel;
    wheel.kind = InputEventKind::MouseWheel;
    wheel.wheel = {0, 1};
    input.Handle(wheel);
    EXPECT_EQ(input.MousePosition(), glm::vec2(110, 60));
    // The delta covers the whole frame, not the last event: from the starting (0, 0) to (110, 60),
    // where the last step alone would be (10, 10).
    EXPECT_EQ(input.MouseDelta(), glm::vec2(110, 60));
    EXPECT_TRUE(input.MousePressed(3));
    EXPECT_TRUE(input.MouseHeld(3));
    EXPECT_FALSE(input.MouseHeld(1));
    EXPECT_FALSE(input.MouseHeld(9));  // out of range reads as up
    EXPECT_EQ(input.Wheel(), glm::vec2(0, 1));

    input.BeginFrame();
    EXPECT_EQ(input.Wheel(), glm::vec2(0));  // the wheel counts only in the frame it turned
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
    EXPECT_TRUE(input.MouseHeld(3));
    EXPECT_FALSE(input.MousePressed(3));
    input.Handle(Mouse(InputEventKind::MouseUp, 3, {120, 60}));
    EXPECT_TRUE(input.MouseReleased(3));
    // Measured from where the previous frame ended: 120 - 110 = 10.
    EXPECT_EQ(input.MouseDelta(), glm::vec2(10, 0));
}

TEST(InputSystem, TouchPhasesAndEndedTouchListedForOneFrame) {
    eng::InputSystem input;
    auto touch = [&](InputEventKind kind, int64_t finger, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.fingerId = finger;
        e.position = at;
        input.Handle(e);
    };
    input.BeginFrame();
    touch(InputEventKind::TouchDown, 7, {10, 10});
    // A move in the frame of the touch down must not hide the beginning, so the phase stays Began
    // although the position changes.
    touch(InputEventKind::TouchMove, 7, {12, 10});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, eng::TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, eng::TouchPhase::Stationary);
    touch(InputEventKind::TouchMove, 7, {40, 10});
    EXPECT_EQ(input.Touches()[0].phase, eng::TouchPhase::Moved);
    // A second finger that stays down shows that ending the first one leaves it in the list.
    touch(InputEventKind::TouchDown, 8, {200, 200});
    input.BeginFrame();
    touch(InputEventKind::TouchUp, 7, {50, 10});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, eng::TouchPhase::Ended);
    // startPosition keeps the point of the touch down through the later moves and the up.
    EXPECT_EQ(input.Touches()[0].startPosition, glm::vec2(10, 10));
    EXPECT_EQ(input.Touches()[0].position, glm::vec2(50, 10));
    input.BeginFrame();
    // With finger 7 gone, finger 8 moves from index 1 to index 0, so a touch has to be followed by
    // fingerId and not by its index.
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 8);
}

TEST(InputSystem, PadFamiliesByUsbIds) {
    struct Case {
        uint16_t vendor, product;
        eng::PadFamily family;
    };
    const Case cases[] = {
        {0x045E, 0x028E, eng::PadFamily::Xbox},     {0x054C, 0x09CC, eng::PadFamily::PlayStation},
        {0x057E, 0x2009, eng::PadFamily::Nintendo}, {0x046D, 0xC216, eng::PadFamily::Xbox},
        {0x046D, 0xC219, eng::PadFamily::Xbox},     {0x1234, 0x0001, eng::PadFamily::Unknown},
    };
    for (const auto& c : cases) {
        // Printed in hex so that a failure shows the ids as the table writes them.
        EXPECT_EQ(eng::PadFamilyOf(c.vendor, c.product), c.family)
            << std::hex << c.vendor << ":" << c.product;
    }
}

TEST(InputSystem, PadHotPlugCurrentPadAndDeviceChanges) {
    eng::InputSystem input;
    std::vector<eng::DeviceChange> heard;
    // heard gathers changes over the whole test, while DeviceChanges() lists those of the current
    // frame only.
    int listener = input.AddDeviceListener([&](const eng::DeviceChange& c) { heard.push_back(c); });

    input.BeginFrame();
    EXPECT_EQ(input.CurrentPad(), nullptr);
    input.Handle(PadAdded(3, 0x054C, 0x09CC, "Wireless Controller"));
    ASSERT_NE(input.CurrentPad(), nullptr);
    EXPECT_EQ(input.CurrentPad()->family, eng::PadFamily::PlayStation);
    EXPECT_EQ(input.CurrentPad()->name, "Wireless Controller");
    ASSERT_EQ(input.DeviceChanges().size(), 1u);

    input.BeginFrame();
    EXPECT_TRUE(input.DeviceChanges().empty());
    input.Handle(PadAdded(5, 0x057E, 0x2009));
    EXPECT_EQ(input.CurrentPad()->id, 5);  // the newest pad is current
    // Pad 3 is the older one; pressing its button alone makes it current again.
    input.Handle(PadButtonEvent(3, PadButton::South, true));
    EXPECT_EQ(input.CurrentPad()->id, 3);  // until another one is used
    EXPECT_TRUE(input.CurrentPad()->Pressed(PadButton::South));

    input.BeginFrame();
    EXPECT_TRUE(input.CurrentPad()->Held(PadButton::South));
    EXPECT_FALSE(input.CurrentPad()->Pressed(PadButton::South));
    input.Handle(PadRemoved(3));
    EXPECT_EQ(input.CurrentPad()->id, 5);  // losing the current pad falls back to the other
    EXPECT_EQ(input.FindPad(3), nullptr);
    input.Handle(PadButtonEvent(3, PadButton::East, true));  // events of a lost pad are dropped
    input.Handle(PadRemoved(5));
    EXPECT_EQ(input.CurrentPad(), nullptr);

    // Two additions and two removals; button events are not device changes. Index 2 is the removal
    // of pad 3, which still reports the family although the pad can no longer be found.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2].kind, eng::DeviceChangeKind::PadRemoved);
    EXPECT_EQ(heard[2].family, eng::PadFamily::PlayStation);
    // Both removals fell into the frame that is still open.
    EXPECT_EQ(input.DeviceChanges().size(), 2u);
    input.RemoveDeviceListener(listener);
    input.Handle(PadAdded(9, 0, 0));
    EXPECT_EQ(heard.size(), 4u);
}

TEST(InputSystem, SticksAndTriggersWithDeadZones) {
    eng::InputSystem input;
    input.BeginFrame();
    input.Handle(PadAdded(1, 0x045E, 0x028E));
    // Refers to the system's own pad state, so the checks below see each later event without
    // another lookup. It holds only while pad 1 stays connected.
    const eng::PadState& pad = *input.FindPad(1);

    input.Handle(Axis(1, PadAxis::LeftX, 0.1f));  // inside the dead zone
    EXPECT_EQ(input.LeftStick(pad), glm::vec2(0));
    // Back to zero, so that the next checks depend on Y alone.
    input.Handle(Axis(1, PadAxis::LeftX, 0.0f));
    input.Handle(Axis(1, PadAxis::LeftY, -1.0f));  // fully up as the device reports it
    EXPECT_NEAR(input.LeftStick(pad).y, 1.0f, 1e-5f);
    // If 0.525 is the middle, the ends of the live range add up to 1.05. As 0.1 is still dead, the
    // upper end is 0.95 at most: the stick reads full before the raw value reaches 1.
    input.Handle(Axis(1, PadAxis::LeftY, 0.525f));  // halfway through the live range, down
    EXPECT_NEAR(input.LeftStick(pad).y, -0.5f, 1e-4f);
    input.Handle(Axis(1, PadAxis::RightX, 1.0f));
    // The raw vector (1, 1) has a length of about 1.41.
    input.Handle(Axis(1, PadAxis::RightY, 1.0f));  // diagonal: length is capped at 1
    EXPECT_NEAR(glm::length(input.RightStick(pad)), 1.0f, 1e-5f);

    // The analogue value and the button have separate limits: 0.3 already reads above 0.2 as a
    // value, but the button goes down only somewhere between 0.3 and 0.8.
    input.Handle(Axis(1, PadAxis::RightTrigger, 0.3f));
    EXPECT_GT(input.Trigger(pad, true), 0.2f);
    EXPECT_FALSE(eng::InputSystem::TriggerButton(pad, true).held);
    input.Handle(Axis(1, PadAxis::RightTrigger, 0.8f));
    EXPECT_TRUE(eng::InputSystem::TriggerButton(pad, true).pressed);
    input.BeginFrame();
    EXPECT_TRUE(eng::InputSystem::TriggerButton(pad, true).held);
    EXPECT_FALSE(eng::InputSystem::TriggerButton(pad, true).pressed);
    // Like a key, the trigger button reads as released in the frame of the event, while the
    // analogue value is already 0.
    input.Handle(Axis(1, PadAxis::RightTrigger, 0.0f));
    EXPECT_TRUE(eng::InputSystem::TriggerButton(pad, true).released);
    EXPECT_EQ(input.Trigger(pad, true), 0.0f);
}

}  // namespace
