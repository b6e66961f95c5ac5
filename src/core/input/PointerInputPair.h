#pragma once
// Owns the two gesture trackers that menus and the block stage read besides the action bits: one on
// the mouse, one on touch, both ticked once a frame.
#include <optional>

#include "core/generic/SingletonBehaviour.h"
#include "core/input/PointerGestureTracker.h"
#include "engine/scene/Component.h"

namespace eng {
class InputSystem;
class World;
}  // namespace eng

namespace jiffy {

class PointerInputPair : public SingletonBehaviour<PointerInputPair> {
public:
    PointerInputPair();

    // Creates the missing trackers; called by the application root at its awakening.
    void Init();
    // The window's height in pixels, so that tracker positions have y up.
    void SetScreenHeight(float height) { screenHeight_ = height; }
    void SetInput(const eng::InputSystem* input) { input_ = input; }

    void Update() override { Tick(); }
    void Tick();

    bool Initialized() const { return initialized_; }
    PointerGestureTracker* MouseTracker() { return mouse_ ? &*mouse_ : nullptr; }
    PointerGestureTracker* PointerTracker() { return pointer_ ? &*pointer_ : nullptr; }

private:
    std::optional<PointerGestureTracker> mouse_;
    std::optional<PointerGestureTracker> pointer_;
    const eng::InputSystem* input_ = nullptr;
    float screenHeight_ = 0;
    bool initialized_ = false;
};

}  // namespace jiffy
