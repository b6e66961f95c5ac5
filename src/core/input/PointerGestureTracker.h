#pragma once
// Turns one pointer's press, hold and release into gesture codes: a tap, or a swipe in one of four
// directions. A release code lasts exactly the frame of the release; the held code follows the
// pointer on every held frame. Positions are screen pixels with y growing upwards.
#include <glm/glm.hpp>

#include <cstdint>

namespace eng {
class InputSystem;
}

namespace jiffy {

enum class PointerGesture : int32_t {
    None = 0,
    Tap = 1,
    SwipeUp = 2,     // towards +y
    SwipeRight = 3,  // towards +x
    SwipeDown = 4,   // towards -y
    SwipeLeft = 5,   // towards -x
};

enum class PointerMode : int32_t { Mouse = 0, Touch = 1 };

class PointerGestureTracker {
public:
    static constexpr glm::vec2 kTapBox{30, 30};   // half-extents of the tap test at release
    static constexpr glm::vec2 kHoldBox{50, 50};  // half-extents of the test while held

    explicit PointerGestureTracker(PointerMode mode = PointerMode::Mouse) : mode_(mode) {}

    // Reads the pointer of this tracker's mode; `screenHeight` turns window rows into y up.
    void Tick(const eng::InputSystem* input, float screenHeight);
    void TickMouse(const eng::InputSystem* input, float screenHeight);
    void TickPointer(const eng::InputSystem* input, float screenHeight);

    void ClassifyRelease();
    void ClassifyHeld();
    void Reset();

    // Held position less press position while a held gesture stands, else (0, 0).
    glm::vec2 GetDragVector() const;
    float MaxHeldDistance() const { return glm::max(heldDistance_.x, heldDistance_.y); }

    PointerMode Mode() const { return mode_; }
    void SetMode(PointerMode mode) { mode_ = mode; }
    PointerGesture ReleaseGesture() const { return release_; }
    void SetReleaseGesture(PointerGesture g) { release_ = g; }
    PointerGesture HeldGesture() const { return held_; }
    void SetHeldGesture(PointerGesture g) { held_ = g; }
    glm::vec2 PressPosition() const { return pressPosition_; }
    glm::vec2 HeldPosition() const { return heldPosition_; }
    glm::vec2 ReleasePosition() const { return releasePosition_; }
    glm::vec2 HeldDistance() const { return heldDistance_; }

    // The code of a move from `from` to `to` against a tap box of half-extents `box`.
    static PointerGesture Classify(glm::vec2 from, glm::vec2 to, glm::vec2 box);

private:
    glm::vec2 tapBox_ = kTapBox;
    glm::vec2 holdBox_ = kHoldBox;
    glm::vec2 heldDistance_{0};
    glm::vec2 pressPosition_{0};
    glm::vec2 heldPosition_{0};
    glm::vec2 releasePosition_{0};
    PointerMode mode_ = PointerMode::Mouse;
    PointerGesture release_ = PointerGesture::None;
    PointerGesture held_ = PointerGesture::None;
    int64_t fingerId_ = -1;  // the touch being followed
};

}  // namespace jiffy
