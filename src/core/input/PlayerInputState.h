#pragma once
// One player's input as the game reads it: a 32-bit mask of action bits per frame, folded from the
// current pad, the keyboard (through the bindings table), the mouse and touch, with the previous
// frame's mask, the bits newly pressed this frame and an auto-repeat view for menu navigation. It
// also tells which pad family is in use, which decides whether confirm is south or east.
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "core/input/InputAction.h"

namespace eng {
class InputSystem;
struct PadState;
}  // namespace eng

namespace jiffy {

class InputBindings;

class PlayerInputState {
public:
    static constexpr uint32_t kRepeatableMask = 0x1BFFFF;  // bits 0 to 17, 19 and 20
    static constexpr float kRepeatDelay = 0.35f;
    static constexpr float kRepeatInterval = 0.1f;
    static constexpr float kStickThreshold = 0.5f;
    // Detections that must agree before a new pad kind is used.
    static constexpr int kStableDetections = 3;

    explicit PlayerInputState(int playerIndex = 0);

    // Reads the devices (none when `input` is null) and advances the masks by `dt` seconds.
    void Update(const eng::InputSystem* input, const InputBindings* bindings, float dt);

    bool IsHeld(int bit) const { return (currentMask_ >> (bit & 31)) & 1u; }
    bool WasHeld(int bit) const { return (previousMask_ >> (bit & 31)) & 1u; }
    bool IsPressed(int bit) const { return (pressedMask_ >> (bit & 31)) & 1u; }
    bool IsRepeated(int bit) const { return (repeatMask_ >> (bit & 31)) & 1u; }
    bool IsHeld(InputAction a) const { return IsHeld(BitOf(a)); }
    bool WasHeld(InputAction a) const { return WasHeld(BitOf(a)); }
    bool IsPressed(InputAction a) const { return IsPressed(BitOf(a)); }
    bool IsRepeated(InputAction a) const { return IsRepeated(BitOf(a)); }

    static constexpr int kGlyphTagCount = 21;
    // The inline sprite tag of button glyph `index` (0 confirm, 1 cancel; see GlyphActions), or the
    // empty text outside the table. The text's sprite sheet decides which device's picture it draws,
    // so the tag is the same whatever pad is in use.
    static const std::string& GetGlyphTag(int index);
    static const std::string& GetConfirmGlyphTag() { return GetGlyphTag(0); }
    static const std::string& GetCancelGlyphTag() { return GetGlyphTag(1); }
    // The action names of the glyph tags, in tag order.
    static const std::array<const char*, kGlyphTagCount>& GlyphActions();

    // Confirm is south and cancel east, the other way round on the swapped family.
    InputAction ConfirmAction() const;
    InputAction CancelAction() const;

    // Adds a bit to the mask being built; the next mask step takes it.
    uint32_t SetBit(int bit);
    // The mask step on its own: takes the mask being built as this frame's.
    void StepMasks(float dt);

    // Masks, sticks and triggers to 0 and the repeat settings to their defaults; kinds and timer stay.
    void Reset();
    void ResetPadKind();
    // Forgets this frame's presses and repeats.
    void ClearTransient();

    int PlayerIndex() const { return playerIndex_; }
    InputDeviceKind StablePadKind() const { return stableKind_; }
    InputDeviceKind CurrentPadKind() const { return currentKind_; }    // last frame's detection
    InputDeviceKind PreviousPadKind() const { return previousKind_; }  // the frame before
    uint32_t RawMask() const { return rawMask_; }
    uint32_t CurrentMask() const { return currentMask_; }
    uint32_t PreviousMask() const { return previousMask_; }
    uint32_t PressedMask() const { return pressedMask_; }
    uint32_t RepeatMask() const { return repeatMask_; }
    uint32_t RepeatableMask() const { return repeatableMask_; }
    void SetRepeatableMask(uint32_t mask) { repeatableMask_ = mask; }
    float RepeatTimer() const { return repeatTimer_; }
    float RepeatDelay() const { return repeatDelay_; }
    float RepeatInterval() const { return repeatInterval_; }
    void SetRepeatTiming(float delay, float interval);
    glm::vec2 LeftStick() const { return leftStick_; }
    glm::vec2 RightStick() const { return rightStick_; }
    float LeftTrigger() const { return leftTrigger_; }
    float RightTrigger() const { return rightTrigger_; }
    bool PadUsed() const { return padUsed_; }
    bool MouseUsed() const { return mouseUsed_; }
    bool KeyboardUsed() const { return keyboardUsed_; }

    // The kind one pad is detected as: its family by USB ids, else the bindings' name table.
    static InputDeviceKind KindOf(const eng::PadState& pad, const InputBindings* bindings);

private:
    void DetectPadKind(const eng::InputSystem* input, const InputBindings* bindings);
    void ReadDevices(const eng::InputSystem* input, const InputBindings* bindings);
    void ReadPad(const eng::InputSystem& input, const eng::PadState& pad);

    InputDeviceKind previousKind_ = InputDeviceKind::NoPad;
    InputDeviceKind currentKind_ = InputDeviceKind::NoPad;
    InputDeviceKind stableKind_ = InputDeviceKind::NoPad;
    int playerIndex_ = 0;
    uint32_t rawMask_ = 0;
    glm::vec2 leftStick_{0}, rightStick_{0};
    float leftTrigger_ = 0, rightTrigger_ = 0;
    uint32_t currentMask_ = 0, previousMask_ = 0, pressedMask_ = 0, repeatMask_ = 0;
    uint32_t repeatableMask_ = kRepeatableMask;
    float repeatTimer_ = 0;
    float repeatDelay_ = kRepeatDelay;
    float repeatInterval_ = kRepeatInterval;
    bool padUsed_ = false, mouseUsed_ = false, keyboardUsed_ = false;
};

}  // namespace jiffy
