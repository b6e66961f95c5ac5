#pragma once
// Per-frame state of every input device, built from InputEvents: keyboard keys by SDL name, the mouse,
// touches and pads with hot-plug. A person's events come from the event pump, scripted play's from its
// script; both arrive through Handle, so the game cannot tell them apart.
//
// The host calls BeginFrame once per frame before it hands over that frame's events and runs the
// world. "Pressed" and "released" hold for exactly the frame whose events caused them. A button that
// goes down and up between two BeginFrames is held for that one frame and released in the next, so a
// quick tap is never lost.
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PadFamily.h"

namespace eng {

// One button's state across frames.
struct ButtonState {
    bool held = false;
    bool pressed = false;       // went down this frame
    bool released = false;      // went up this frame
    bool releaseLater = false;  // went down and up this frame: released at the next BeginFrame

    void Down();
    void Up();
    void BeginFrame();
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 startPosition{0};  // window pixels from the top left
    glm::vec2 position{0};
};

// Dead zones of sticks and triggers, as fractions of full travel. A stick inside `stickInner` reads 0;
// between the two it is rescaled to 0..1 so that no step appears at the edge of the dead zone.
struct DeadZones {
    float stickInner = 0.125f;
    float stickOuter = 0.925f;
    float trigger = 0.05f;
    float pressPoint = 0.5f;  // a trigger counts as pressed from here
};

struct PadState {
    int id = 0;  // instance id of the device
    std::string name;
    uint16_t vendor = 0, product = 0;
    PadFamily family = PadFamily::Unknown;
    std::array<ButtonState, static_cast<size_t>(PadButton::Count)> buttons{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> rawAxes{};  // as the device reports
    std::array<ButtonState, 2> triggers{};  // left, right, pressed from the press point

    const ButtonState& Button(PadButton b) const { return buttons[static_cast<size_t>(b)]; }
    bool Held(PadButton b) const { return Button(b).held; }
    bool Pressed(PadButton b) const { return Button(b).pressed; }
    bool Released(PadButton b) const { return Button(b).released; }
    float RawAxis(PadAxis a) const { return rawAxes[static_cast<size_t>(a)]; }
};

enum class DeviceChangeKind : uint8_t { PadAdded, PadRemoved };

struct DeviceChange {
    DeviceChangeKind kind{};
    int padId = 0;
    std::string name;
    PadFamily family = PadFamily::Unknown;
};

class InputSystem {
public:
    using DeviceListener = std::function<void(const DeviceChange&)>;

    void BeginFrame();
    void Handle(const InputEvent& event);
    // Lets go of every key and button, as when the window loses the focus (no key stays stuck).
    void ReleaseAll();

    // --- keyboard, by SDL key name ("Return", "Left", "A", "Space", "Left Shift")
    bool KeyHeld(std::string_view key) const;
    bool KeyPressed(std::string_view key) const;
    bool KeyReleased(std::string_view key) const;
    bool AnyKeyHeld() const;
    bool AnyKeyPressed() const;
    const std::string& TextThisFrame() const { return text_; }

    // --- mouse; buttons 1 left, 2 middle, 3 right, 4 back, 5 forward
    glm::vec2 MousePosition() const { return mousePosition_; }
    glm::vec2 MouseDelta() const { return mouseDelta_; }
    bool MouseHeld(int button) const;
    bool MousePressed(int button) const;
    bool MouseReleased(int button) const;
    glm::vec2 Wheel() const { return wheel_; }  // steps this frame, y up

    // --- touch: active touches in the order they began; one that ended this frame stays listed, as
    // Ended, until the next BeginFrame.
    const std::vector<Touch>& Touches() const { return touches_; }

    // --- pads
    const std::vector<PadState>& Pads() const { return pads_; }
    const PadState* FindPad(int id) const;
    // The pad last added or last used; null without pads.
    const PadState* CurrentPad() const;
    // Sticks with the dead zone applied, y up, length at most 1.
    glm::vec2 LeftStick(const PadState& pad) const { return Stick(pad, PadAxis::LeftX, PadAxis::LeftY); }
    glm::vec2 RightStick(const PadState& pad) const { return Stick(pad, PadAxis::RightX, PadAxis::RightY); }
    // Triggers 0..1 with the dead zone applied; pressed from the press point.
    float Trigger(const PadState& pad, bool right) const;
    static const ButtonState& TriggerButton(const PadState& pad, bool right) {
        return pad.triggers[right ? 1 : 0];
    }
    const DeadZones& GetDeadZones() const { return deadZones_; }
    void SetDeadZones(const DeadZones& zones) { deadZones_ = zones; }

    // --- device changes: this frame's list, and listeners told as each change arrives
    const std::vector<DeviceChange>& DeviceChanges() const { return changes_; }
    int AddDeviceListener(DeviceListener listener);
    // Told of every event as it is handled (the interface's pointer dispatch listens here).
    using EventListener = std::function<void(const InputEvent&)>;
    void SetEventListener(EventListener listener) { eventListener_ = std::move(listener); }
    void RemoveDeviceListener(int id);

private:
    struct Key {
        std::string name;
        ButtonState state;
    };
    static constexpr int kMouseButtons = 5;

    void HandleDevice(const InputEvent& event);
    Key* FindKey(std::string_view name);
    const Key* FindKey(std::string_view name) const;
    PadState* FindPadMutable(int id);
    glm::vec2 Stick(const PadState& pad, PadAxis x, PadAxis y) const;
    void TouchEvent(const InputEvent& e);
    void PadEvent(const InputEvent& e);
    void MarkUsed(int padId);
    void Notify(const DeviceChange& change);

    std::vector<Key> keys_;
    std::string text_;
    glm::vec2 mousePosition_{0}, mouseDelta_{0}, wheel_{0};
    std::array<ButtonState, kMouseButtons> mouse_{};
    std::vector<Touch> touches_;
    std::vector<PadState> pads_;
    int currentPad_ = -1;           // id; -1 none
    std::vector<int> padUseOrder_;  // ids, least recently used first
    DeadZones deadZones_;
    std::vector<DeviceChange> changes_;
    std::vector<std::pair<int, DeviceListener>> listeners_;
    int nextListener_ = 1;
    EventListener eventListener_;
};

}  // namespace eng
