/*
 * Turns the stream of input events into state that can be read during a frame. BeginFrame first
 * retires what belonged to the last frame, then Handle applies each event to the key, mouse, touch
 * or pad it names, and the const readers report the result. Keys, mouse buttons, pad buttons and
 * triggers share the ButtonState rules, so a press has the same timing on all of them. Pads are
 * referred to by id rather than by pointer, because the pad list moves its elements as pads come
 * and go.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Log.h"

namespace eng {

void ButtonState::Down() {
    // A repeated down on a held button does not set `pressed` again, so key repeat reads as one
    // long press.
    if (held) {
        releaseLater = false;  // down, up and down again inside one frame: still held
        return;
    }
    held = true;
    pressed = true;
    releaseLater = false;
}

void ButtonState::Up() {
    // An up without a down before it is ignored and leaves `released` unset.
    if (!held) return;
    if (pressed) {
        // Down and up inside one frame: keep it held for this frame so that readers of held state see it.
        releaseLater = true;
        return;
    }
    held = false;
    released = true;
}

void ButtonState::BeginFrame() {
    pressed = false;
    released = false;
    // The second half of a quick tap: frame 1 reads held and pressed, and this step makes frame 2
    // read released and no longer held.
    if (releaseLater) {
        releaseLater = false;
        held = false;
        released = true;
    }
}

void InputSystem::BeginFrame() {
    for (auto& k : keys_) k.state.BeginFrame();
    for (auto& b : mouse_) b.BeginFrame();
    for (auto& pad : pads_) {
        for (auto& b : pad.buttons) b.BeginFrame();
        for (auto& t : pad.triggers) t.BeginFrame();
    }
    text_.clear();
    mouseDelta_ = glm::vec2(0);
    wheel_ = glm::vec2(0);
    // Ended touches must go before the phases are reset; the next loop would otherwise turn them
    // back into Stationary ones.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    changes_.clear();
}

// Goes through Up, so a button pressed in this same frame stays held until the next BeginFrame,
// while the others read released at once.
void InputSystem::ReleaseAll() {
    for (auto& k : keys_) k.state.Up();
    for (auto& b : mouse_) b.Up();
    for (auto& pad : pads_) {
        for (auto& b : pad.buttons) b.Up();
        for (auto& t : pad.triggers) t.Up();
    }
    for (auto& t : touches_) t.phase = TouchPhase::Ended;
}

InputSystem::Key* InputSystem::FindKey(std::string_view name) {
    for (auto& k : keys_) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

const InputSystem::Key* InputSystem::FindKey(std::string_view name) const {
    return const_cast<InputSystem*>(this)->FindKey(name);
}

bool InputSystem::KeyHeld(std::string_view key) const {
    const Key* k = FindKey(key);
    return k && k->state.held;
}

bool InputSystem::KeyPressed(std::string_view key) const {
    const Key* k = FindKey(key);
    return k && k->state.pressed;
}

bool InputSystem::KeyReleased(std::string_view key) const {
    const Key* k = FindKey(key);
    return k && k->state.released;
}

bool InputSystem::AnyKeyHeld() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Key& k) { return k.state.held; });
}

bool InputSystem::AnyKeyPressed() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Key& k) { return k.state.pressed; });
}

bool InputSystem::MouseHeld(int button) const {
    // Buttons count from 1 and the array from 0; a number outside 1..5 reads as not held.
    return button >= 1 && button <= kMouseButtons && mouse_[button - 1].held;
}

bool InputSystem::MousePressed(int button) const {
    return button >= 1 && button <= kMouseButtons && mouse_[button - 1].pressed;
}

bool InputSystem::MouseReleased(int button) const {
    return button >= 1 && button <= kMouseButtons && mouse_[button - 1].released;
}

void InputSystem::Handle(const InputEvent& e) {
    // The state is updated before the listener runs, so a listener that queries this system
    // already sees the event's effect.
    HandleDevice(e);
    if (eventListener_) eventListener_(e);
}

void InputSystem::HandleDevice(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::KeyDown:
            // Keys are told apart by name alone, so unnamed ones would all share one entry.
            if (e.key.empty()) return;
            if (Key* k = FindKey(e.key)) {
                k->state.Down();
            } else {
                // A key gets its entry at its first press and keeps it; a key never pressed has
                // none and reads as up.
                keys_.push_back({e.key, {}});
                keys_.back().state.Down();
            }
            break;
        case InputEventKind::KeyUp:
            if (Key* k = FindKey(e.key)) k->state.Up();
            break;
        case InputEventKind::TextInput:
            text_ += e.text;
            break;
        case InputEventKind::MouseMove:
            // Deltas add up over the frame: moves from x 10 to 14 and then to 11 leave a delta of
            // 1.
            mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            break;
        case InputEventKind::MouseDown:
        case InputEventKind::MouseUp:
            // A click carries a position too. Counting it as a move keeps the sum of deltas equal
            // to the distance the pointer travelled.
            mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            if (e.button >= 1 && e.button <= kMouseButtons) {
                auto& b = mouse_[e.button - 1];
                e.kind == InputEventKind::MouseDown ? b.Down() : b.Up();
            }
            break;
        case InputEventKind::MouseWheel:
            wheel_ += e.wheel;
            break;
        case InputEventKind::TouchDown:
        case InputEventKind::TouchMove:
        case InputEventKind::TouchUp:
            TouchEvent(e);
            break;
        default:
            PadEvent(e);
            break;
    }
}

void InputSystem::TouchEvent(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.kind == InputEventKind::TouchDown) {
        // Erasing and appending, rather than reusing the entry, keeps the list in the order the
        // touches began.
        if (it != touches_.end()) touches_.erase(it);  // a finger id reused after a lost up
        touches_.push_back({e.fingerId, TouchPhase::Began, e.position, e.position});
        return;
    }
    // A move or an up for a finger that is not listed is dropped.
    if (it == touches_.end()) return;
    it->position = e.position;
    if (e.kind == InputEventKind::TouchUp) {
        it->phase = TouchPhase::Ended;
    } else if (it->phase != TouchPhase::Began) {
        // A touch that began this frame reads Began until the next frame, however far it moved.
        it->phase = TouchPhase::Moved;
    }
}

PadState* InputSystem::FindPadMutable(int id) {
    for (auto& p : pads_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const PadState* InputSystem::FindPad(int id) const {
    return const_cast<InputSystem*>(this)->FindPadMutable(id);
}

const PadState* InputSystem::CurrentPad() const {
    if (padUseOrder_.empty()) return nullptr;
    return FindPad(padUseOrder_.back());
}

void InputSystem::MarkUsed(int padId) {
    // A shortcut for the common case, since a pad in use calls this with nearly every event.
    if (!padUseOrder_.empty() && padUseOrder_.back() == padId) return;
    std::erase(padUseOrder_, padId);
    padUseOrder_.push_back(padId);
}

void InputSystem::PadEvent(const InputEvent& e) {
    if (e.kind == InputEventKind::PadAdded) {
        // A second add for a known id changes nothing and tells no listener.
        if (FindPadMutable(e.padId)) return;
        PadState pad;
        pad.id = e.padId;
        pad.name = e.padName;
        pad.vendor = e.vendor;
        pad.product = e.product;
        pad.family = PadFamilyOf(e.vendor, e.product);
        pads_.push_back(std::move(pad));
        MarkUsed(e.padId);
        Notify({DeviceChangeKind::PadAdded, e.padId, e.padName, pads_.back().family});
        return;
    }
    PadState* pad = FindPadMutable(e.padId);
    if (!pad) return;
    switch (e.kind) {
        case InputEventKind::PadRemoved: {
            // Copied before the erase, which leaves `pad` pointing at another pad or past the end.
            // For the same reason the lines below use `e.padId`. Listeners are told last and find
            // the pad already gone.
            DeviceChange change{DeviceChangeKind::PadRemoved, pad->id, pad->name, pad->family};
            std::erase_if(pads_, [&](const PadState& p) { return p.id == e.padId; });
            std::erase(padUseOrder_, e.padId);
            Notify(change);
            return;
        }
        case InputEventKind::PadButtonDown:
        case InputEventKind::PadButtonUp: {
            auto index = static_cast<size_t>(e.padButton);
            // Rejects PadButton::Count and anything above it, which would index past the array.
            if (index >= pad->buttons.size()) return;
            if (e.kind == InputEventKind::PadButtonDown) {
                pad->buttons[index].Down();
                MarkUsed(pad->id);
            } else {
                pad->buttons[index].Up();
            }
            return;
        }
        case InputEventKind::PadAxis: {
            auto index = static_cast<size_t>(e.padAxis);
            if (index >= pad->rawAxes.size()) return;
            float v = std::clamp(e.axisValue, -1.0f, 1.0f);
            pad->rawAxes[index] = v;
            if (e.padAxis == PadAxis::LeftTrigger || e.padAxis == PadAxis::RightTrigger) {
                auto& t = pad->triggers[e.padAxis == PadAxis::RightTrigger ? 1 : 0];
                // Each axis report calls Down or Up, and ButtonState drops the repeats. With the
                // default press point 0.49 is up and 0.5 is down.
                v >= deadZones_.pressPoint ? t.Down() : t.Up();
                // Values inside the dead zone do not count as use, so a drifting pad on the table
                // does not become the current one.
                if (v > deadZones_.trigger) MarkUsed(pad->id);
            } else if (std::abs(v) > deadZones_.stickInner) {
                MarkUsed(pad->id);
            }
            return;
        }
        default:
            return;
    }
}

glm::vec2 InputSystem::Stick(const PadState& pad, PadAxis x, PadAxis y) const {
    glm::vec2 v(pad.RawAxis(x), -pad.RawAxis(y));  // devices report y down; the game reads y up
    float length = glm::length(v);
    // The dead zone is round, as it tests the length of both axes together. The test for 0
    // protects the division below even if `stickInner` is negative.
    if (length <= deadZones_.stickInner || length == 0) return glm::vec2(0);
    // The floor keeps the division valid when the outer limit is not above the inner one.
    float span = std::max(1e-4f, deadZones_.stickOuter - deadZones_.stickInner);
    // With the defaults a length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5, and a corner at
    // length 1.41 is cut to 1. The direction is unchanged.
    float scaled = std::min(1.0f, (length - deadZones_.stickInner) / span);
    return v * (scaled / length);
}

float InputSystem::Trigger(const PadState& pad, bool right) const {
    float v = pad.RawAxis(right ? PadAxis::RightTrigger : PadAxis::LeftTrigger);
    if (v <= deadZones_.trigger) return 0;
    // With the default dead zone 0.525 gives 0.475 / 0.95 = 0.5. A dead zone of 1 never divides by
    // zero, because raw values are clamped to 1 and return above.
    return std::min(1.0f, (v - deadZones_.trigger) / (1.0f - deadZones_.trigger));
}

int InputSystem::AddDeviceListener(DeviceListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void InputSystem::RemoveDeviceListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void InputSystem::Notify(const DeviceChange& change) {
    Log::Info("input: pad {} {} ({}, {})", change.padId,
              change.kind == DeviceChangeKind::PadAdded ? "added" : "removed", change.name,
              PadFamilyName(change.family));
    changes_.push_back(change);
    // A copy: a listener may remove itself.
    auto listeners = listeners_;
    // Working on the copy also means that a listener removed during this round is still called,
    // and one added waits for the next change.
    for (auto& [id, fn] : listeners) fn(change);
}

}  // namespace eng
