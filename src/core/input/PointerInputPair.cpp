/*
 * Creates one mouse tracker and one touch tracker on demand, then passes both the same input
 * source and screen height on each tick.
 */
#include "core/input/PointerInputPair.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(PointerInputPair)

PointerInputPair::PointerInputPair() = default;

void PointerInputPair::Init() {
    // An input given earlier through SetInput is kept, and a repeated Init leaves existing
    // trackers untouched.
    if (!input_) input_ = GetWorld().Service<eng::InputSystem>();
    if (!mouse_) mouse_.emplace(PointerMode::Mouse);
    if (!pointer_) pointer_.emplace(PointerMode::Touch);
    initialized_ = true;
}

void PointerInputPair::Tick() {
    if (!initialized_) return;
    if (mouse_) mouse_->Tick(input_, screenHeight_);
    if (pointer_) pointer_->Tick(input_, screenHeight_);
}

}  // namespace jiffy
