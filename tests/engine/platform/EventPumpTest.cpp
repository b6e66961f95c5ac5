/*
 * Posts hand-made events to SDL's queue, lets the pump carry them into the input system, and
 * checks what the input system and the pump's result then report. The fixture's frame helper ties
 * the two together, so a test pushes events, runs a frame and reads the outcome before the next
 * frame replaces it. SDL's queue belongs to the whole process, while the input system and pump are
 * new for each test; the event tests therefore run one frame first to drain leftovers. The last
 * test needs no events and reads the installed pad mappings directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/PadMappings.h"

namespace {

void PushKey(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

// For a size change d1 and d2 are the new width and height; focus and close events leave them at
// zero.
void PushWindow(Uint8 event, Uint32 windowId, int d1 = 0, int d2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = windowId;
    e.window.data1 = d1;
    e.window.data2 = d2;
    SDL_PushEvent(&e);
}

class EventPumpTest : public ::testing::Test {
protected:
    // BeginFrame comes before Pump, so the presses and releases that Pump gathers can still be
    // read after the call, until the next Frame.
    eng::PumpResult Frame() {
        input.BeginFrame();
        return pump.Pump();
    }
    // Declared before the pump, which is built with it; members are built in this order and
    // destroyed in reverse.
    eng::InputSystem input;
    eng::EventPump pump{input};
};

TEST_F(EventPumpTest, KeysByNameIgnoringRepeats) {
    Frame();  // whatever the system queued at start
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    PushKey(SDL_KEYDOWN, SDLK_a);
    Frame();
    EXPECT_TRUE(input.KeyPressed("Return"));
    // SDLK_a is the lower-case character code, yet the key's name is the upper-case "A".
    EXPECT_TRUE(input.KeyHeld("A"));
    PushKey(SDL_KEYDOWN, SDLK_RETURN, true);
    Frame();
    EXPECT_FALSE(input.KeyPressed("Return"));  // a repeat is no new press
    PushKey(SDL_KEYUP, SDLK_RETURN);
    Frame();
    EXPECT_TRUE(input.KeyReleased("Return"));
    EXPECT_TRUE(input.KeyHeld("A"));
}

TEST_F(EventPumpTest, MouseWheelAndTouchInWindowPixels) {
    // The events below leave their window id at zero, the id given here.
    pump.SetWindow(0, {1000, 500});
    Frame();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 30;
    e.button.y = 40;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before reuse, or button fields would be read as wheel
    // fields.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = -1;
    e.wheel.y = -1;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    // SDL gives touches as fractions of the window: 0.5 of 1000 and 0.25 of 500 become the pixel
    // (500, 125).
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;  // made up from the touch by the system: ignored
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(input.MousePressed(3));
    EXPECT_EQ(input.MousePosition(), glm::vec2(30, 40));
    EXPECT_EQ(input.Wheel(), glm::vec2(0, -1));
    EXPECT_FALSE(input.MouseHeld(1));
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].position, glm::vec2(500, 125));
}

TEST_F(EventPumpTest, WindowCloseFocusAndResizeReachTheCaller) {
    pump.SetWindow(7, {640, 360});
    Frame();
    PushKey(SDL_KEYDOWN, SDLK_LEFT);
    Frame();
    ASSERT_TRUE(input.KeyHeld("Left"));

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST, 7);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 7, 800, 600);
    PushWindow(SDL_WINDOWEVENT_CLOSE, 9);  // another window's: not ours
    auto r = Frame();
    EXPECT_TRUE(r.focusLost);
    // focusLost tells of a change during this frame, focused of the state after it.
    EXPECT_FALSE(r.focused);
    EXPECT_TRUE(r.resized);
    EXPECT_EQ(r.size, glm::ivec2(800, 600));
    EXPECT_FALSE(r.quit);
    EXPECT_FALSE(input.KeyHeld("Left"));  // the key whose release the window will never hear

    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED, 7);
    PushWindow(SDL_WINDOWEVENT_CLOSE, 7);
    r = Frame();
    EXPECT_TRUE(r.focusGained);
    EXPECT_TRUE(r.focused);
    EXPECT_TRUE(r.quit);
}

TEST_F(EventPumpTest, VirtualPadHotPlugButtonsAxesAndFamily) {
    Frame();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x057E;
    desc.product_id = 0x2009;
    desc.name = "Test Pad";
    // This is a device index, which detaching needs; pad->id further down is an instance id, a
    // different number space.
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();

    Frame();
    ASSERT_EQ(input.Pads().size(), 1u);
    const eng::PadState* pad = input.CurrentPad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->family, eng::PadFamily::Nintendo);
    EXPECT_EQ(pad->vendor, 0x057E);
    ASSERT_EQ(input.DeviceChanges().size(), 1u);
    EXPECT_EQ(input.DeviceChanges()[0].kind, eng::DeviceChangeKind::PadAdded);

    // SDL finds only opened joysticks by instance id, so a non-null result also shows that the
    // pump opened the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad->id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's Y axis grows downwards, so -32768 is fully up, which the input system reports as +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // The setters only store values; this update turns them into events for the pump.
    SDL_JoystickUpdate();
    Frame();
    pad = input.CurrentPad();
    EXPECT_TRUE(pad->Pressed(eng::PadButton::South));
    EXPECT_NEAR(input.LeftStick(*pad).y, 1.0f, 1e-4f);
    EXPECT_TRUE(eng::InputSystem::TriggerButton(*pad, true).pressed);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(input.CurrentPad(), nullptr);
    EXPECT_EQ(pump.OpenPadCount(), 0);
    // One change again, not two: the earlier PadAdded did not carry over into this frame.
    ASSERT_EQ(input.DeviceChanges().size(), 1u);
    EXPECT_EQ(input.DeviceChanges()[0].kind, eng::DeviceChangeKind::PadRemoved);
}

TEST_F(EventPumpTest, CustomLayoutPadsAreMappedSouthToTheirSecondButton) {
    eng::PadMappings::Install();
    for (uint16_t product : eng::kCustomPadProducts) {
        for (uint16_t version : {0x0110, 0x0111}) {
            std::string mapping = eng::PadMappings::MappingFor(eng::kCustomPadVendor, product, version);
            ASSERT_FALSE(mapping.empty()) << std::hex << product << " " << version;
            // SDL counts buttons from zero, so b1 is the second; the comma keeps b10 and the like
            // from matching.
            EXPECT_NE(mapping.find("a:b1,"), std::string::npos) << mapping;
            EXPECT_NE(mapping.find("dpup:h0.1"), std::string::npos) << mapping;
            EXPECT_NE(mapping.find("leftx:a0"), std::string::npos) << mapping;
        }
    }
    EXPECT_FALSE(eng::PadMappings::IsCovered(0x1234, 0x5678, 0x0100));
    EXPECT_EQ(eng::PadMappings::Install(), 0);  // nothing is added twice
}

}  // namespace
