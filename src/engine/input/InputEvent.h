#pragma once
// One input event as the device layer delivers it: from the window system for a person, from a
// script for scripted play. Both go through InputSystem::Handle, so they are the same to the game.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace eng {

enum class InputEventKind : uint8_t {
    KeyDown,
    KeyUp,
    TextInput,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    TouchDown,
    TouchMove,
    TouchUp,
    PadAdded,
    PadRemoved,
    PadButtonDown,
    PadButtonUp,
    PadAxis,
};

enum class PadButton : uint8_t {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct InputEvent {
    InputEventKind kind{};
    std::string key;        // key events: the key's name as SDL names it ("Return", "Left", "A", "Space")
    std::string text;       // TextInput: UTF-8
    int button = 0;         // mouse: 1 left, 2 middle, 3 right, 4 and 5 extra
    glm::vec2 position{0};  // mouse and touch: window pixels from the top left
    glm::vec2 wheel{0};     // MouseWheel: steps, y up
    int64_t fingerId = 0;   // touch
    int padId = 0;          // pad events: instance id
    uint16_t vendor = 0, product = 0;  // PadAdded: USB ids
    std::string padName;               // PadAdded
    PadButton padButton{};
    PadAxis padAxis{};
    float axisValue = 0;  // -1..1 (triggers 0..1); y of sticks is down-positive as the device reports
};

}  // namespace eng
