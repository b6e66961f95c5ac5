#pragma once
// The action bits that all game code reads instead of devices, and the kinds of device that decide
// which face button confirms and which glyphs the texts show.
#include <cstdint>

namespace jiffy {

// Bit n of the per-frame action mask is 1 << n.
enum class InputAction : uint8_t {
    Up,
    Down,
    Left,
    Right,
    North,
    South,  // confirm, except on the swapped pad family
    West,
    East,  // cancel, except on the swapped pad family
    LeftStickUp,
    LeftStickDown,
    LeftStickLeft,
    LeftStickRight,
    RightStickUp,
    RightStickDown,
    RightStickLeft,
    RightStickRight,
    LeftShoulder,
    LeftTrigger,
    LeftStickPress,
    RightShoulder,
    RightTrigger,
    RightStickPress,
    Start,
    Select,
    MouseLeft,
    MouseRight,
    MouseMiddle,
    MouseBack,
    MouseForward,
    WheelUp,
    WheelDown,
    Touch,
    Count
};

constexpr int kActionCount = static_cast<int>(InputAction::Count);

constexpr int BitOf(InputAction action) {
    return static_cast<int>(action);
}
constexpr uint32_t MaskOf(InputAction action) {
    return 1u << BitOf(action);
}

// Bits a pad (or a key standing in for one) can set, and the mouse bits.
constexpr uint32_t kPadBits = 0x00FFFFFFu;    // 0 to 23
constexpr uint32_t kMouseBits = 0x7F000000u;  // 24 to 30

// Indexes the glyph sprite sets; stored as an int in texts and tables.
enum class InputDeviceKind : int32_t {
    NoPad = 0,
    GenericPad = 1,      // a pad of no known family
    XboxPad = 2,         // named family with A south, B east
    PlayStationPad = 3,  // named family with cross south, circle east
    SwappedPad = 4,      // the family whose confirm sits east and cancel south
    KeyboardMouse = 5,   // only reported to texts, never stored as a pad kind
};

}  // namespace jiffy
