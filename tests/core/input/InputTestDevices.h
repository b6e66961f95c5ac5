/*
 * Builds input events and hands them straight to an InputSystem, so that tests can play keyboard,
 * mouse, touch and pads without hardware. Nothing here starts a frame: the caller calls BeginFrame
 * on the input member before it sends a frame's events.
 */
#pragma once
// Drives an input system as the event pump would, one frame at a time.
#include <string>

#include "engine/input/InputSystem.h"

namespace jiffy::test {

struct Devices {
    eng::InputSystem input;

    void Key(const std::string& name, bool down) {
        eng::InputEvent e;
        e.kind = down ? eng::InputEventKind::KeyDown : eng::InputEventKind::KeyUp;
        e.key = name;
        input.Handle(e);
    }
    // Vendor and product are the USB ids by which a pad's kind is told; the name matters when the
    // ids are not known.
    void AddPad(int id, uint16_t vendor, uint16_t product, const std::string& name = "Gamepad") {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::PadAdded;
        e.padId = id;
        e.vendor = vendor;
        e.product = product;
        e.padName = name;
        input.Handle(e);
    }
    void RemovePad(int id) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::PadRemoved;
        e.padId = id;
        input.Handle(e);
    }
    void Button(int id, eng::PadButton button, bool down) {
        eng::InputEvent e;
        e.kind = down ? eng::InputEventKind::PadButtonDown : eng::InputEventKind::PadButtonUp;
        e.padId = id;
        e.padButton = button;
        input.Handle(e);
    }
    // The value is passed on as a device reports it, so a stick's y is positive downwards.
    void Axis(int id, eng::PadAxis axis, float value) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::PadAxis;
        e.padId = id;
        e.padAxis = axis;
        e.axisValue = value;
        input.Handle(e);
    }
    void Mouse(int button, bool down, glm::vec2 at = {0, 0}) {
        eng::InputEvent e;
        e.kind = down ? eng::InputEventKind::MouseDown : eng::InputEventKind::MouseUp;
        e.button = button;
        e.position = at;
        input.Handle(e);
    }
    void MoveMouse(glm::vec2 at) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::MouseMove;
        e.position = at;
        input.Handle(e);
    }
    // Positive y is a step up, negative a step down.
    void Wheel(float y) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::MouseWheel;
        e.wheel = {0, y};
        input.Handle(e);
    }
    // The caller picks the touch event; events of one finger must carry the same id.
    void Touch(eng::InputEventKind kind, glm::vec2 at, int64_t finger = 1) {
        eng::InputEvent e;
        e.kind = kind;
        e.position = at;
        e.fingerId = finger;
        input.Handle(e);
    }
};

}  // namespace jiffy::test
