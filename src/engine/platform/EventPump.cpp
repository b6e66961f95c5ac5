/*
 * Turns SDL events into engine input events and window news. Pump drains the queue through
 * Translate, which hands device events to the input system at once and gathers quit, focus and
 * size in the result for the caller. Pads are opened and closed from their own device events, and
 * the list of open pads is keyed by SDL's instance id. Focus and window size persist between
 * pumps, because later events are judged and scaled by them.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/platform/PadMappings.h"
#include "engine/scene/Log.h"

namespace eng {

namespace {

// SDL axis values run from -32768 to 32767, so the positive end maps to exactly 1.
constexpr float kAxisScale = 1.0f / 32767.0f;

// Returns false and leaves `out` alone for a button without a counterpart, which makes Translate
// drop the event.
bool ToPadButton(Uint8 button, PadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = PadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = PadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = PadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = PadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = PadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::DpadRight;
            return true;
        default:
            return false;  // paddles, touchpad, misc: no control of ours
    }
}

// Same contract as ToPadButton. Sticks and triggers share one event kind and are told apart by
// this value.
bool ToPadAxis(Uint8 axis, PadAxis& out) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = PadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = PadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = PadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = PadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = PadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = PadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

}  // namespace

// The hints are set before the subsystems start, so they are in force when the first device is
// announced.
EventPump::EventPump(InputSystem& input) : input_(input) {
    // Face buttons by position, as the game reads them: south is south on every pad.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Touch is read as touch; the mouse events SDL would make up from it would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Both subsystems are tried together first. If that fails, events alone are started, so
    // keyboard, mouse and touch still work without pads. Should that fail too, started_ stays
    // false and Pump does nothing.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("input: no game controller support: {}", SDL_GetError());
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            Log::Error("input: cannot start SDL events: {}", SDL_GetError());
            return;
        }
        started_ = true;
        return;
    }
    started_ = true;
    // Added after the subsystem starts: a pad that is already plugged in and only now gains a mapping
    // is announced with a device-added event.
    PadMappings::Install();
}

// Pads are closed while the controller subsystem is still running; their handles mean nothing
// after it quits.
EventPump::~EventPump() {
    for (auto& pad : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void EventPump::SetWindow(uint32_t windowId, glm::ivec2 size) {
    windowId_ = windowId;
    size_ = size;
}

PumpResult EventPump::Pump() {
    PumpResult result;
    // Filled in early so that a pump that never started still reports the stored focus instead of
    // a default.
    result.focused = focused_;
    if (!started_) return result;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, result);
    // Read again after the drain, since focus may have changed several times within it.
    result.focused = focused_;
    return result;
}

// `deviceIndex` is SDL's position in the current device list and shifts as pads come and go. It
// serves only to open the pad; the instance id taken from the joystick stays fixed for as long as
// the pad is connected, and is what later events carry.
void EventPump::AddPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("input: cannot open pad {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (std::any_of(pads_.begin(), pads_.end(), [id](const OpenPad& p) { return p.id == id; })) {
        // SDL counts opens of the same controller, so this close only balances the second open and
        // the pad in the list stays usable.
        SDL_GameControllerClose(controller);  // announced twice (at start-up SDL may do so)
        return;
    }
    pads_.push_back({id, controller});
    InputEvent ev;
    ev.kind = InputEventKind::PadAdded;
    ev.padId = id;
    ev.vendor = SDL_GameControllerGetVendor(controller);
    ev.product = SDL_GameControllerGetProduct(controller);
    const char* name = SDL_GameControllerName(controller);
    // SDL may have no name for a pad and return null, which must not reach the string.
    ev.padName = name ? name : "";
    input_.Handle(ev);
}

// A pad that could not be opened, or was already removed, is not in the list, so its removal
// passes without an event.
void EventPump::RemovePad(int instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const OpenPad& p) { return p.id == instanceId; });
    if (it == pads_.end()) return;
    // The handle is closed before the erase, which invalidates the iterator.
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    InputEvent ev;
    ev.kind = InputEventKind::PadRemoved;
    ev.padId = instanceId;
    input_.Handle(ev);
}

// Cases that `break` have filled in `ev` and reach the Handle call at the end. Cases that `return`
// have either been dealt with on the spot or are dropped.
void EventPump::Translate(const SDL_Event& e, PumpResult& result) {
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT:
            result.quit = true;
            return;
        case SDL_WINDOWEVENT:
            if (!ForOurWindow(e.window.windowID)) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    result.quit = true;
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Repeated losses are ignored, so the flags mark real changes only. A loss
                    // followed by a gain in one pump sets both flags and ends with focused true.
                    if (!focused_) return;
                    focused_ = false;
                    result.focusLost = true;
                    // Key-up events are not delivered to an unfocused window: nothing may stay held.
                    input_.ReleaseAll();
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (focused_) return;
                    focused_ = true;
                    result.focusGained = true;
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Stored at once, so touches later in the same drain are scaled by the new
                    // size.
                    size_ = {e.window.data1, e.window.data2};
                    result.resized = true;
                    result.size = size_;
                    return;
                default:
                    return;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;  // held keys are state, not a stream
            ev.kind = e.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
            // The name comes from the key's meaning in the current layout, not its place on the
            // keyboard. Keys SDL has no name for give an empty string and are dropped.
            ev.key = SDL_GetKeyName(e.key.keysym.sym);
            if (ev.key.empty()) return;
            break;
        case SDL_TEXTINPUT:
            ev.kind = InputEventKind::TextInput;
            // SDL delivers typed text as UTF-8, and one event may hold more than one byte or
            // character.
            ev.text = e.text.text;
            break;
        case SDL_MOUSEMOTION:
            // Mouse events made up from touch are dropped here as well as by the hint, since the
            // finger events already report them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.kind = InputEventKind::MouseMove;
            ev.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
            ev.button = e.button.button;  // SDL numbers them as we do: 1 left, 2 middle, 3 right, 4, 5
            ev.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With a flipped ("natural") wheel SDL reports the opposite sign. Negating it gives
            // both settings the same direction: a flipped -1 becomes 1.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            ev.kind = InputEventKind::MouseWheel;
            ev.wheel = glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ev.kind = e.type == SDL_FINGERDOWN ? InputEventKind::TouchDown
                      : e.type == SDL_FINGERUP ? InputEventKind::TouchUp
                                               : InputEventKind::TouchMove;
            ev.fingerId = static_cast<int64_t>(e.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window. At 1280 by 720, (0.5, 0.25)
            // becomes (640, 180), the same units as mouse positions.
            ev.position = glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(size_);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while in the removal, button and axis events it is
            // an instance id. The two must not be mixed.
            AddPad(e.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemovePad(e.cdevice.which);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!ToPadButton(e.cbutton.button, ev.padButton)) return;
            ev.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventKind::PadButtonDown
                                                         : InputEventKind::PadButtonUp;
            ev.padId = e.cbutton.which;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!ToPadAxis(e.caxis.axis, ev.padAxis)) return;
            ev.kind = InputEventKind::PadAxis;
            ev.padId = e.caxis.which;
            // The negative end reaches one unit further than the positive one: -32768 / 32767 is
            // slightly below -1, so it is clamped.
            ev.axisValue = std::clamp(e.caxis.value * kAxisScale, -1.0f, 1.0f);
            break;
        default:
            return;
    }
    input_.Handle(ev);
}

}  // namespace eng
