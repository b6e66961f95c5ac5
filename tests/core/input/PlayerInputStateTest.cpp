/*
 * Pins down how PlayerInputState turns key, mouse, touch and pad events into one mask of action
 * bits per frame, and what it derives from it: presses, repeats and the devices in use. The
 * fixture opens a frame, lets the test send events and then calls Update with the bindings from
 * the content folder, so an edit of that file can fail tests here. Further tests cover how a pad's
 * kind is told, how that kind decides which button confirms, and the error texts of
 * InputBindings::Parse.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "InputTestDevices.h"
#include "core/input/InputBindings.h"
#include "core/input/PlayerInputState.h"
#include "engine/input/PadFamily.h"

namespace {

using jiffy::InputAction;
using jiffy::InputDeviceKind;
using jiffy::PlayerInputState;

std::shared_ptr<const jiffy::InputBindings> ShippedBindings() {
    std::ifstream in(std::string(JIFFY_SOURCE_DIR) + "/content/input/bindings.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto bindings = jiffy::InputBindings::Parse(text.str(), "input/bindings.json", error);
    // An ASSERT cannot be used in a function that returns a value. A file that does not parse is
    // reported with the parser's message, and the test goes on.
    EXPECT_TRUE(bindings) << error;
    return bindings;
}

// GoogleTest makes a new fixture for every test, so held keys, pads and the repeat timer never
// carry over from one to the next.
class PlayerInputTest : public ::testing::Test {
protected:
    jiffy::test::Devices dev;
    std::shared_ptr<const jiffy::InputBindings> bindings = ShippedBindings();
    PlayerInputState player{0};

    // One frame: the events that `between` sends arrive, then the state steps.
    template <typename F>
    void Frame(F between, float dt = 0.02f) {
        // The order matters: a wheel step, for example, belongs to the frame that BeginFrame
        // opened, and Update has to read it before the next one begins.
        dev.input.BeginFrame();
        between();
        player.Update(&dev.input, bindings.get(), dt);
    }
    // A frame without events: what is held stays held and only the time moves on.
    void Frame(float dt = 0.02f) {
        Frame([] {}, dt);
    }
};

TEST_F(PlayerInputTest, PressedLastsOneFrameAndRepeatsAfterTheDelayThenEveryInterval) {
    // 0.02 s frames: the timer reaches 0.35 s on frame 19 (0.36 s), then every 5 frames (0.1 s).
    std::vector<int> repeats;
    int pressed = 0;
    for (int frame = 1; frame <= 50; ++frame) {
        // The key goes down once and is not sent again, so the later repeats come from the timer
        // in Update and not from further key events.
        Frame([&] {
            if (frame == 1) dev.Key("Down", true);
        });
        ASSERT_TRUE(player.IsHeld(InputAction::Down));
        pressed += player.IsPressed(InputAction::Down);
        if (player.IsRepeated(InputAction::Down)) repeats.push_back(frame);
    }
    EXPECT_EQ(pressed, 1);
    // The press itself counts as the first repeat. After frame 19 come 24, 29 and so on up to 49;
    // the next would be 54, after the loop has ended.
    EXPECT_EQ(repeats, (std::vector<int>{1, 19, 24, 29, 34, 39, 44, 49}));

    // Letting go for one frame restarts the delay.
    Frame([&] { dev.Key("Down", false); });
    EXPECT_FALSE(player.IsHeld(InputAction::Down));
    // WasHeld answers for the frame before, so it is still true in the frame of the release.
    EXPECT_TRUE(player.WasHeld(InputAction::Down));
    Frame([&] { dev.Key("Down", true); });
    EXPECT_TRUE(player.IsPressed(InputAction::Down));
    EXPECT_TRUE(player.IsRepeated(InputAction::Down));
    Frame();
    EXPECT_FALSE(player.IsRepeated(InputAction::Down));
}

TEST_F(PlayerInputTest, OneTimerServesAllRepeatableBits) {
    Frame([&] { dev.Key("Down", true); });
    // Down went in on frame 1 and these are frames 2 to 11, so Right joins on frame 12 and the
    // seven frames after it end at 19.
    for (int i = 0; i < 10; ++i) Frame();
    // A second direction joins: it is newly pressed but does not restart the delay or repeat by itself.
    Frame([&] { dev.Key("Right", true); });
    EXPECT_TRUE(player.IsPressed(InputAction::Right));
    EXPECT_FALSE(player.IsRepeated(InputAction::Right));
    for (int i = 0; i < 7; ++i) Frame();  // frame 19 of the hold
    // When the shared timer fires, both held directions repeat together, although Right has been
    // down for only 8 frames.
    EXPECT_TRUE(player.IsRepeated(InputAction::Down));
    EXPECT_TRUE(player.IsRepeated(InputAction::Right));
}

TEST_F(PlayerInputTest, StickPressesStartAndSelectNeverRepeat) {
    dev.AddPad(1, 0x045E, 0x02EA);
    for (auto button : {eng::PadButton::LeftStick, eng::PadButton::RightStick, eng::PadButton::Start,
                        eng::PadButton::Back}) {
        int repeats = 0, presses = 0;
        // 40 frames are 0.8 s, more than twice the delay of 0.35 s, so a button that could repeat
        // would have done so. The whole masks are compared with 0, which also catches a stray bit
        // of another action.
        for (int frame = 0; frame < 40; ++frame) {
            Frame([&] {
                if (frame == 0) dev.Button(1, button, true);
            });
            repeats += player.RepeatMask() != 0;
            presses += player.PressedMask() != 0;
        }
        EXPECT_EQ(presses, 1) << static_cast<int>(button);
        EXPECT_EQ(repeats, 0) << static_cast<int>(button);
        // The button is let go in a frame of its own, so the next one starts from an empty mask
        // and counts as a new press.
        Frame([&] { dev.Button(1, button, false); });
    }
}

TEST_F(PlayerInputTest, ShippedKeysSetTheBitsAPlayerExpects) {
    struct Case {
        const char* key;
        InputAction action;
    };
    const Case cases[] = {
        {"Up", InputAction::Up},           {"W", InputAction::Up},
        {"Keypad 8", InputAction::Up},     {"S", InputAction::Down},
        {"A", InputAction::Left},          {"Right", InputAction::Right},
        {"Return", InputAction::South},    {"Keypad Enter", InputAction::South},
        {"Space", InputAction::South},     {"Escape", InputAction::East},
        {"Backspace", InputAction::East},  {"Q", InputAction::LeftShoulder},
        {"E", InputAction::RightShoulder}, {"P", InputAction::Start},
    };
    for (const Case& c : cases) {
        Frame([&] { dev.Key(c.key, true); });
        // The mask must equal the single bit, which also proves that the key sets no second
        // action.
        EXPECT_EQ(player.CurrentMask(), jiffy::MaskOf(c.action)) << c.key;
        EXPECT_TRUE(player.KeyboardUsed()) << c.key;
        EXPECT_FALSE(player.PadUsed()) << c.key;
        Frame([&] { dev.Key(c.key, false); });
        EXPECT_EQ(player.CurrentMask(), 0u) << c.key;
    }
    // An unbound key does not count as use of the keyboard for the player either. The hub's
    // AnyKeyDown, in contrast, does count it.
    Frame([&] { dev.Key("F12", true); });  // a key with no binding sets nothing
    EXPECT_EQ(player.CurrentMask(), 0u);
    EXPECT_FALSE(player.KeyboardUsed());
}

TEST_F(PlayerInputTest, PadButtonsSticksAndTriggers) {
    dev.AddPad(1, 0x045E, 0x02EA);
    struct Case {
        eng::PadButton button;
        InputAction action;
    };
    const Case cases[] = {
        {eng::PadButton::DpadUp, InputAction::Up},
        {eng::PadButton::DpadLeft, InputAction::Left},
        {eng::PadButton::North, InputAction::North},
        {eng::PadButton::South, InputAction::South},
        {eng::PadButton::West, InputAction::West},
        {eng::PadButton::East, InputAction::East},
        {eng::PadButton::LeftShoulder, InputAction::LeftShoulder},
        {eng::PadButton::RightShoulder, InputAction::RightShoulder},
        {eng::PadButton::LeftStick, InputAction::LeftStickPress},
        {eng::PadButton::RightStick, InputAction::RightStickPress},
        {eng::PadButton::Start, InputAction::Start},
        {eng::PadButton::Back, InputAction::Select},
    };
    for (const Case& c : cases) {
        Frame([&] { dev.Button(1, c.button, true); });
        EXPECT_EQ(player.CurrentMask(), jiffy::MaskOf(c.action)) << static_cast<int>(c.button);
        EXPECT_TRUE(player.PadUsed());
        Frame([&] { dev.Button(1, c.button, false); });
    }

    // Devices report stick y down-positive; the bits read y up. Half travel (after the dead zone) sets
    // a direction bit, less does not.
    Frame([&] {
        // Up is -0.9 on the device and sets LeftStickUp. 0.3 is less than half travel, so RightX
        // adds no bit to the expected mask.
        dev.Axis(1, eng::PadAxis::LeftY, -0.9f);
        dev.Axis(1, eng::PadAxis::RightX, 0.3f);
        dev.Axis(1, eng::PadAxis::LeftTrigger, 0.8f);
    });
    EXPECT_EQ(player.CurrentMask(),
              jiffy::MaskOf(InputAction::LeftStickUp) | jiffy::MaskOf(InputAction::LeftTrigger));
    // The sign is turned in the analog value too and not just in the bits: -0.9 from the device
    // reads as more than 0.5.
    EXPECT_GT(player.LeftStick().y, 0.5f);
    EXPECT_GT(player.LeftTrigger(), 0.7f);
    Frame([&] {
        // An axis keeps its last value until a new event comes. Without the two zeros the left
        // stick and the left trigger would still be in the mask, which is compared exactly.
        dev.Axis(1, eng::PadAxis::LeftY, 0);
        dev.Axis(1, eng::PadAxis::RightX, -0.95f);
        dev.Axis(1, eng::PadAxis::RightY, 0.95f);
        dev.Axis(1, eng::PadAxis::LeftTrigger, 0);
        dev.Axis(1, eng::PadAxis::RightTrigger, 1);
    });
    EXPECT_EQ(player.CurrentMask(), jiffy::MaskOf(InputAction::RightStickLeft) |
                                        jiffy::MaskOf(InputAction::RightStickDown) |
                                        jiffy::MaskOf(InputAction::RightTrigger));
}

TEST_F(PlayerInputTest, MouseButtonsAndWheelSteps) {
    // The middle button is number 2 and the right one number 3.
    const std::pair<int, InputAction> buttons[] = {{1, InputAction::MouseLeft},
                                                   {3, InputAction::MouseRight},
                                                   {2, InputAction::MouseMiddle},
                                                   {4, InputAction::MouseBack},
                                                   {5, InputAction::MouseForward}};
    for (auto [button, action] : buttons) {
        Frame([&] { dev.Mouse(button, true); });
        EXPECT_EQ(player.CurrentMask(), jiffy::MaskOf(action)) << button;
        EXPECT_TRUE(player.MouseUsed());
        Frame([&] { dev.Mouse(button, false); });
    }
    // A wheel step sets its bit for exactly the frame it arrives in.
    Frame([&] { dev.Wheel(1); });
    EXPECT_TRUE(player.IsPressed(InputAction::WheelUp));
    Frame();
    EXPECT_FALSE(player.IsHeld(InputAction::WheelUp));
    // Two steps in one event still give one bit; only the sign chooses between up and down.
    Frame([&] { dev.Wheel(-2); });
    EXPECT_TRUE(player.IsHeld(InputAction::WheelDown));
    EXPECT_FALSE(player.IsHeld(InputAction::WheelUp));
    Frame();
    EXPECT_EQ(player.CurrentMask(), 0u);

    // Touch sets bit 31 while a finger is down, but is not the mouse.
    Frame([&] { dev.Touch(eng::InputEventKind::TouchDown, {10, 10}); });
    EXPECT_TRUE(player.IsPressed(InputAction::Touch));
    EXPECT_FALSE(player.MouseUsed());
    Frame([&] { dev.Touch(eng::InputEventKind::TouchUp, {10, 10}); });
    EXPECT_FALSE(player.IsHeld(InputAction::Touch));
}

// A new pad kind counts only once it has been seen for three frames: the pad arrives in frame 1,
// frame 2 still says NoPad, and frame 3 makes it SwappedPad. Losing the pad takes effect in the
// very next frame.
TEST_F(PlayerInputTest, SwappedFamilyMovesConfirmEastOnItsThirdFrameAndBackAtOnce) {
    EXPECT_EQ(player.ConfirmAction(), InputAction::South);
    Frame([&] { dev.AddPad(7, 0x057E, 0x2009); });
    EXPECT_EQ(player.ConfirmAction(), InputAction::South);
    Frame();
    EXPECT_EQ(player.StablePadKind(), InputDeviceKind::NoPad);
    Frame();
    EXPECT_EQ(player.StablePadKind(), InputDeviceKind::SwappedPad);
    EXPECT_EQ(player.ConfirmAction(), InputAction::East);
    EXPECT_EQ(player.CancelAction(), InputAction::South);

    // Return still sets bit 5, which is now the cancel bit; the pad's east button confirms.
    Frame([&] { dev.Key("Return", true); });
    // The bits stay with their buttons and keys; only the answers of ConfirmAction and
    // CancelAction change places. Code that means "confirm" must therefore ask for ConfirmAction
    // and not for South.
    EXPECT_TRUE(player.IsPressed(InputAction::South));
    EXPECT_FALSE(player.IsPressed(player.ConfirmAction()));
    Frame([&] {
        dev.Key("Return", false);
        dev.Button(7, eng::PadButton::East, true);
    });
    EXPECT_TRUE(player.IsPressed(player.ConfirmAction()));

    // East is still down when the pad goes and no release is ever sent, so the empty mask below
    // shows that the removal itself lets go of it.
    Frame([&] { dev.RemovePad(7); });
    EXPECT_EQ(player.StablePadKind(), InputDeviceKind::NoPad);
    EXPECT_EQ(player.ConfirmAction(), InputAction::South);
    EXPECT_EQ(player.CurrentMask(), 0u);  // nothing of the lost pad stays held
}

TEST_F(PlayerInputTest, PadKindByUsbIdsThenByName) {
    struct Case {
        uint16_t vendor, product;
        const char* name;
        InputDeviceKind kind;
    };
    // The last two rows have the same ids and differ only in the name: "PS4" decides the first of
    // them, and a name that tells nothing ends as GenericPad.
    const Case cases[] = {
        {0x045E, 0x02EA, "Controller", InputDeviceKind::XboxPad},
        {0x054C, 0x0CE6, "Wireless Controller", InputDeviceKind::PlayStationPad},
        {eng::kCustomPadVendor, 0xC216, "Gamepad F310", InputDeviceKind::XboxPad},  // the custom HID layout
        {0x2DC8, 0x6001, "8BitDo Pro Controller", InputDeviceKind::SwappedPad},     // by name
        {0x1234, 0x5678, "Some PS4 pad", InputDeviceKind::PlayStationPad},
        {0x1234, 0x5678, "Arcade stick", InputDeviceKind::GenericPad},
    };
    int id = 1;
    for (const Case& c : cases) {
        // A new state for each row, so the count of stable frames starts again; three updates are
        // just enough for the kind to settle.
        PlayerInputState fresh;
        dev.AddPad(id, c.vendor, c.product, c.name);
        for (int i = 0; i < 3; ++i) fresh.Update(&dev.input, bindings.get(), 0.02f);
        EXPECT_EQ(fresh.StablePadKind(), c.kind) << c.name;
        // The pad goes before the next row adds its own, so a row never sees two pads; the id
        // moves on as well.
        dev.RemovePad(id++);
    }
}

TEST(InputBindings, ErrorsNameTheFileAndThePlace) {
    // List positions count from 0, so the empty name after "W" is number 1. The path stops at the
    // innermost faulty item, and a broken file as a whole is placed at the root.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"keys": {"jump": ["Space"]}})", "bindings.json: /keys/jump: no such action"},
        {R"({"keys": {"up": "W"}})", "bindings.json: /keys/up: expected a list of key names"},
        {R"({"keys": {"up": ["W", ""]}})", "bindings.json: /keys/up/1: expected a key name"},
        {R"({"keyz": {}})", "bindings.json: /keyz: unknown field"},
        {R"({"padNames": [{"contains": "X", "kind": "steam"}]})",
         "bindings.json: /padNames/0/kind: no such pad kind"},
        {R"({"keys": )", "bindings.json: /: not valid JSON"},
    };
    for (auto [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(jiffy::InputBindings::Parse(text, "bindings.json", error)) << text;
        // Compared in full: the message must hold nothing beyond the file, the place and the
        // reason.
        EXPECT_EQ(error, expected);
    }
    // A key listed under two actions sets both.
    std::string error;
    auto b = jiffy::InputBindings::Parse(R"({"keys": {"south": ["Space"], "start": ["Space"]}})", "b", error);
    ASSERT_TRUE(b) << error;
    // Both mentions of Space are merged into one entry with two bits in its mask, not kept as two
    // entries for the same key.
    ASSERT_EQ(b->Keys().size(), 1u);
    EXPECT_EQ(b->Keys()[0].mask, jiffy::MaskOf(InputAction::South) | jiffy::MaskOf(InputAction::Start));
}

}  // namespace
