/*
 * Turns the mouse's primary button or the latest touch into tap and swipe gestures, one for the
 * pointer while held and one for its release. Tick chooses the source by mode; the source's step
 * records press, held and release positions with y pointing up, then has Classify compare two of
 * them. The results stay in release_ and held_ until Reset, so Tick has to run once a frame for a
 * release to be seen and then cleared.
 */
#include "core/input/PointerGestureTracker.h"

#include <cmath>

#include "engine/input/InputSystem.h"

namespace jiffy {

namespace {

constexpr int kPrimaryButton = 1;

glm::vec2 YUp(glm::vec2 windowPixels, float screenHeight) {
    // Classify takes a growing y as upward, so window positions are flipped first: at height 1080,
    // y 200 becomes 880.
    return {windowPixels.x, screenHeight - windowPixels.y};
}

bool IsSwipe(PointerGesture g) {
    return g == PointerGesture::SwipeUp || g == PointerGesture::SwipeRight ||
           g == PointerGesture::SwipeDown || g == PointerGesture::SwipeLeft;
}

}  // namespace

PointerGesture PointerGestureTracker::Classify(glm::vec2 from, glm::vec2 to, glm::vec2 box) {
    glm::vec2 d = to - from;
    float ax = std::abs(d.x), ay = std::abs(d.y);
    // The box limits are inclusive, and leaving the box on one axis is enough for a swipe; the
    // larger distance then picks the direction. With a box of (50, 10), a move of (40, 20) is a
    // swipe to the right although x stayed within its limit.
    if (ax <= box.x && ay <= box.y) return PointerGesture::Tap;
    // A move exactly diagonal counts as vertical.
    if (ax > ay) return d.x >= 0 ? PointerGesture::SwipeRight : PointerGesture::SwipeLeft;
    return d.y >= 0 ? PointerGesture::SwipeUp : PointerGesture::SwipeDown;
}

void PointerGestureTracker::ClassifyRelease() {
    // Release and hold are measured against different boxes, so the same movement can be a tap for
    // one and a swipe for the other.
    release_ = Classify(pressPosition_, releasePosition_, tapBox_);
}

void PointerGestureTracker::ClassifyHeld() {
    heldDistance_ = glm::abs(heldPosition_ - pressPosition_);
    held_ = Classify(pressPosition_, heldPosition_, holdBox_);
}

void PointerGestureTracker::Reset() {
    heldDistance_ = glm::vec2(0);
    release_ = held_ = PointerGesture::None;
}

glm::vec2 PointerGestureTracker::GetDragVector() const {
    // Reset leaves the positions as they were; the test on held_ keeps an old drag from showing
    // through.
    return held_ != PointerGesture::None ? heldPosition_ - pressPosition_ : glm::vec2(0);
}

void PointerGestureTracker::Tick(const eng::InputSystem* input, float screenHeight) {
    if (mode_ == PointerMode::Touch) {
        TickPointer(input, screenHeight);
    } else {
        TickMouse(input, screenHeight);
    }
}

void PointerGestureTracker::TickMouse(const eng::InputSystem* input, float screenHeight) {
    if (!input) {
        if (release_ != PointerGesture::None || held_ != PointerGesture::None) Reset();
        return;
    }
    glm::vec2 at = YUp(input->MousePosition(), screenHeight);
    // Press is tested before hold, so a frame reporting both starts a new gesture instead of
    // extending the last one.
    if (input->MousePressed(kPrimaryButton)) {
        Reset();
        pressPosition_ = at;
    } else if (input->MouseHeld(kPrimaryButton)) {
        heldPosition_ = at;
        ClassifyHeld();
    } else if (input->MouseReleased(kPrimaryButton)) {
        releasePosition_ = at;
        ClassifyRelease();
    } else if (release_ != PointerGesture::None || held_ != PointerGesture::None) {
        // First idle frame after a release: the result has been readable for one tick and is now
        // cleared.
        Reset();
    }
}

void PointerGestureTracker::TickPointer(const eng::InputSystem* input, float screenHeight) {
    if (!input || input->Touches().empty()) {
        if (release_ != PointerGesture::None || held_ != PointerGesture::None) Reset();
        // Forgetting the finger makes the next touch count as new even if its id is used again.
        fingerId_ = -1;
        return;
    }
    const eng::Touch& touch = input->Touches().back();
    glm::vec2 start = YUp(touch.startPosition, screenHeight);
    // Ends a reported swipe on the following tick while touches are still listed. A tap is not
    // cleared here; it lasts until a new touch starts or the list is empty.
    if (IsSwipe(release_)) {
        Reset();
        pressPosition_ = start;
    }
    // A touch that began and ended between two frames is never seen as Began: a new finger starts
    // from its own start position all the same.
    if (touch.fingerId != fingerId_) {
        fingerId_ = touch.fingerId;
        Reset();
        pressPosition_ = start;
    }
    // Runs after the finger check, so a touch first seen as Ended already has its press position
    // and is classified in this same tick.
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            Reset();
            pressPosition_ = start;
            break;
        case eng::TouchPhase::Moved:
            heldPosition_ = YUp(touch.position, screenHeight);
            ClassifyHeld();
            break;
        case eng::TouchPhase::Ended:
            releasePosition_ = YUp(touch.position, screenHeight);
            ClassifyRelease();
            break;
        case eng::TouchPhase::Stationary:
            // Keeps the last held result. A finger that has not moved since it began therefore has
            // no held gesture, whereas a mouse button held still is classified as a tap.
            break;
    }
}

}  // namespace jiffy
