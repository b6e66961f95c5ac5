/*
 * Folds pad, touch, mouse and keyboard into one action mask per frame and derives presses and
 * repeats from it. Update first settles the pad kind, then rebuilds rawMask_ from the devices, and
 * last lets StepMasks turn it into the current, previous, pressed and repeat masks that the
 * queries read. StepMasks also works alone on bits put in with SetBit. The pad kind has a separate
 * three-step history, which decides the confirm and cancel buttons.
 */
#include "core/input/PlayerInputState.h"

#include "core/input/InputBindings.h"
#include "engine/input/InputSystem.h"

namespace jiffy {

// These indexes are glyph numbers, not action bits: "up" is glyph 2 here, but index 0 among the
// names a key may be bound to.
const std::array<const char*, PlayerInputState::kGlyphTagCount>& PlayerInputState::GlyphActions() {
    // Indexes 10 to 14 and 18 are the ones the text table's button tokens name.
    static const std::array<const char*, kGlyphTagCount> actions = {"confirm",
                                                                    "cancel",
                                                                    "up",
                                                                    "down",
                                                                    "left",
                                                                    "right",
                                                                    "north",
                                                                    "south",
                                                                    "west",
                                                                    "east",
                                                                    "dpad",
                                                                    "shoulder_left",
                                                                    "shoulder_right",
                                                                    "trigger_left",
                                                                    "trigger_right",
                                                                    "stick_left_move",
                                                                    "stick_right_move",
                                                                    "start",
                                                                    "select",
                                                                    "mouse_left",
                                                                    "pause"};
    return actions;
}

const std::string& PlayerInputState::GetGlyphTag(int index) {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // references stay valid. An index of -1 or 21 falls outside the table and gets the other
    // static string.
    static const std::array<std::string, kGlyphTagCount> tags = [] {
        std::array<std::string, kGlyphTagCount> out;
        for (int i = 0; i < kGlyphTagCount; ++i)
            out[static_cast<size_t>(i)] =
                std::string("<sprite name=") + GlyphActions()[static_cast<size_t>(i)] + ">";
        return out;
    }();
    static const std::string none;
    return index >= 0 && index < kGlyphTagCount ? tags[static_cast<size_t>(index)] : none;
}

namespace {

struct ButtonBit {
    eng::PadButton button;
    InputAction action;
};

// The triggers are not in this table because ReadPad asks for their held state through
// TriggerButton. The stick directions come from StickBits.
constexpr ButtonBit kButtonBits[] = {
    {eng::PadButton::DpadUp, InputAction::Up},
    {eng::PadButton::DpadDown, InputAction::Down},
    {eng::PadButton::DpadLeft, InputAction::Left},
    {eng::PadButton::DpadRight, InputAction::Right},
    {eng::PadButton::North, InputAction::North},
    {eng::PadButton::South, InputAction::South},
    {eng::PadButton::West, InputAction::West},
    {eng::PadButton::East, InputAction::East},
    {eng::PadButton::LeftShoulder, InputAction::LeftShoulder},
    {eng::PadButton::LeftStick, InputAction::LeftStickPress},
    {eng::PadButton::RightShoulder, InputAction::RightShoulder},
    {eng::PadButton::RightStick, InputAction::RightStickPress},
    {eng::PadButton::Start, InputAction::Start},
    {eng::PadButton::Back, InputAction::Select},
};

struct MouseBit {
    int button;  // as the input system numbers them
    InputAction action;
};

constexpr MouseBit kMouseBitsTable[] = {
    {1, InputAction::MouseLeft}, {3, InputAction::MouseRight},   {2, InputAction::MouseMiddle},
    {4, InputAction::MouseBack}, {5, InputAction::MouseForward},
};

// Sets the four direction bits that start at `up` (up, down, left, right) from a stick, y up.
uint32_t StickBits(glm::vec2 stick, InputAction up) {
    uint32_t mask = 0;
    // Relies on InputAction listing each stick's directions as up, down, left, right without gaps.
    // The axes are tested separately and the threshold itself counts, so a stick at (0.6, 0.5)
    // sets base + 3 and base, right and up together.
    int base = BitOf(up);
    if (stick.y >= PlayerInputState::kStickThreshold) mask |= 1u << base;
    if (stick.y <= -PlayerInputState::kStickThreshold) mask |= 1u << (base + 1);
    if (stick.x <= -PlayerInputState::kStickThreshold) mask |= 1u << (base + 2);
    if (stick.x >= PlayerInputState::kStickThreshold) mask |= 1u << (base + 3);
    return mask;
}

}  // namespace

PlayerInputState::PlayerInputState(int playerIndex) : playerIndex_(playerIndex) {}

InputAction PlayerInputState::ConfirmAction() const {
    // Uses the stable kind, so one odd detection cannot swap confirm and cancel in the middle of a
    // menu. With no pad, confirm is south.
    return stableKind_ == InputDeviceKind::SwappedPad ? InputAction::East : InputAction::South;
}

InputAction PlayerInputState::CancelAction() const {
    return stableKind_ == InputDeviceKind::SwappedPad ? InputAction::South : InputAction::East;
}

void PlayerInputState::Update(const eng::InputSystem* input, const InputBindings* bindings, float dt) {
    DetectPadKind(input, bindings);
    ReadDevices(input, bindings);
    StepMasks(dt);
}

InputDeviceKind PlayerInputState::KindOf(const eng::PadState& pad, const InputBindings* bindings) {
    // A family the input system recognises wins over the name table, which is consulted for
    // Unknown alone; a name without a match, or a null table, gives the generic kind.
    switch (pad.family) {
        case eng::PadFamily::Xbox:
            return InputDeviceKind::XboxPad;
        case eng::PadFamily::PlayStation:
            return InputDeviceKind::PlayStationPad;
        case eng::PadFamily::Nintendo:
            return InputDeviceKind::SwappedPad;
        case eng::PadFamily::Unknown:
            break;
    }
    if (bindings) {
        if (auto kind = bindings->KindForName(pad.name)) return *kind;
    }
    return InputDeviceKind::GenericPad;
}

void PlayerInputState::DetectPadKind(const eng::InputSystem* input, const InputBindings* bindings) {
    const eng::PadState* pad = input ? input->CurrentPad() : nullptr;
    if (!pad) {
        // Losing the pad counts at once, so that confirm never stays on a button nobody holds.
        previousKind_ = currentKind_ = stableKind_ = InputDeviceKind::NoPad;
        return;
    }
    InputDeviceKind kind = KindOf(*pad, bindings);
    // Compares with the two earlier detections before they shift, so three in a row must agree.
    // For a newly connected Xbox pad the history goes NoPad/NoPad, NoPad/Xbox, Xbox/Xbox, and the
    // third detection makes it stable. Shifting first would accept a kind after two.
    if (kind == previousKind_ && kind == currentKind_) stableKind_ = kind;
    previousKind_ = currentKind_;
    currentKind_ = kind;
}

void PlayerInputState::ReadPad(const eng::InputSystem& input, const eng::PadState& pad) {
    leftStick_ = input.LeftStick(pad);
    rightStick_ = input.RightStick(pad);
    leftTrigger_ = input.Trigger(pad, false);
    rightTrigger_ = input.Trigger(pad, true);
    rawMask_ |= StickBits(leftStick_, InputAction::LeftStickUp);
    rawMask_ |= StickBits(rightStick_, InputAction::RightStickUp);
    for (const ButtonBit& b : kButtonBits) {
        if (pad.Held(b.button)) rawMask_ |= MaskOf(b.action);
    }
    if (eng::InputSystem::TriggerButton(pad, false).held) rawMask_ |= MaskOf(InputAction::LeftTrigger);
    if (eng::InputSystem::TriggerButton(pad, true).held) rawMask_ |= MaskOf(InputAction::RightTrigger);
    // Holds because ReadDevices clears the mask and calls this before adding touch, mouse or keys.
    // A stick below the threshold still reports its position but does not count as pad use.
    padUsed_ = rawMask_ != 0;
}

void PlayerInputState::ReadDevices(const eng::InputSystem* input, const InputBindings* bindings) {
    // Starting from zero means a released button simply disappears from the mask. It also drops
    // bits added with SetBit, so those reach the game through a direct StepMasks call, not through
    // Update.
    rawMask_ = 0;
    leftStick_ = rightStick_ = glm::vec2(0);
    leftTrigger_ = rightTrigger_ = 0;
    padUsed_ = mouseUsed_ = keyboardUsed_ = false;
    if (!input) return;
    if (const eng::PadState* pad = input->CurrentPad()) ReadPad(*input, *pad);
    // Keyboard, mouse and touch belong to the first player only.
    if (playerIndex_ != 0) return;

    const auto& touches = input->Touches();
    // Looks at the last touch in the list alone; once that one has ended the bit is not set, even
    // if an earlier touch is still down.
    if (!touches.empty() && touches.back().phase != eng::TouchPhase::Ended) {
        rawMask_ |= MaskOf(InputAction::Touch);
    }

    for (const MouseBit& m : kMouseBitsTable) {
        if (input->MouseHeld(m.button)) rawMask_ |= MaskOf(m.action);
    }
    if (input->Wheel().y > 0) rawMask_ |= MaskOf(InputAction::WheelUp);
    if (input->Wheel().y < 0) rawMask_ |= MaskOf(InputAction::WheelDown);
    // Pad and touch bits may already be in the mask, so the mouse is tested through its own bits.
    // Moving the pointer sets no bit and does not count as use.
    mouseUsed_ = (rawMask_ & kMouseBits) != 0;

    // Without a table no key can be matched, but the bits gathered so far stay.
    if (!bindings) return;
    for (const auto& k : bindings->Keys()) {
        if (input->KeyHeld(k.key)) {
            rawMask_ |= k.mask;
            keyboardUsed_ = true;
        }
    }
}

void PlayerInputState::StepMasks(float dt) {
    previousMask_ = currentMask_;
    currentMask_ = rawMask_;
    // A press is a bit set now and clear one step ago: with 0b0001 before and 0b0011 now, the
    // result is 0b0010.
    pressedMask_ = rawMask_ & ~previousMask_;
    // One timer serves every repeatable bit: a second direction joining a held one does not restart
    // the delay, and each repeat carries all held repeatable bits.
    repeatMask_ = rawMask_ & repeatableMask_;
    if (repeatMask_ != 0) {
        // A timer at 0 marks the first step of a hold, which passes at once. With the default
        // timing and dt 0.1, step 1 passes, steps 2 to 4 are blocked at 0.1, 0.2 and 0.3, and step
        // 5 passes at 0.4.
        if (repeatTimer_ > 0) {
            if (repeatTimer_ < repeatDelay_) {
                repeatMask_ = 0;
            } else {
                // Taking off one interval instead of restarting keeps the time beyond the delay,
                // so the repeat rate does not drift with the frame length. At most one repeat
                // comes out of a step, however large dt is.
                repeatTimer_ -= repeatInterval_;
            }
        }
        repeatTimer_ += dt;
    } else {
        repeatTimer_ = 0;
    }
}

uint32_t PlayerInputState::SetBit(int bit) {
    // The mask keeps the shift within 0 to 31, since shifting a 32-bit value by 32 or more is
    // undefined; bit 32 wraps to bit 0.
    rawMask_ |= 1u << (bit & 31);
    return rawMask_;
}

void PlayerInputState::Reset() {
    // With the current mask cleared, a button still held counts as newly pressed in the next
    // update.
    rawMask_ = currentMask_ = previousMask_ = pressedMask_ = repeatMask_ = 0;
    leftStick_ = rightStick_ = glm::vec2(0);
    leftTrigger_ = rightTrigger_ = 0;
    repeatableMask_ = kRepeatableMask;
    repeatDelay_ = kRepeatDelay;
    repeatInterval_ = kRepeatInterval;
}

void PlayerInputState::ResetPadKind() {
    // A pad that is still connected needs three agreeing detections again before its kind is used.
    previousKind_ = currentKind_ = stableKind_ = InputDeviceKind::NoPad;
}

void PlayerInputState::ClearTransient() {
    // The current mask stays, so a held button is not pressed a second time. With the timer at 0,
    // however, a held repeatable bit repeats at once on the next step.
    pressedMask_ = repeatMask_ = 0;
    repeatTimer_ = 0;
}

void PlayerInputState::SetRepeatTiming(float delay, float interval) {
    // The running timer is kept, so a hold in progress is measured against the new delay from the
    // next step on. Reset brings the defaults back.
    repeatDelay_ = delay;
    repeatInterval_ = interval;
}

}  // namespace jiffy
