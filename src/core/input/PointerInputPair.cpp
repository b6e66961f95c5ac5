#include "core/input/PointerInputPair.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(PointerInputPair)

namespace {

eng::Handle<PointerInputPair>& Stored() {
    static eng::Handle<PointerInputPair> stored;
    return stored;
}

}  // namespace

PointerInputPair* PointerInputPair::Instance(const eng::World& world) {
    if (PointerInputPair* pair = Stored().Get()) return pair;
    if (PointerInputPair* found = world.FindFirst<PointerInputPair>()) {
        Stored() = found;
        return found;
    }
    eng::Log::Error("PointerInputPair: no such component in the loaded scenes");
    return nullptr;
}

bool PointerInputPair::Exists() {
    return static_cast<bool>(Stored());
}

PointerInputPair::PointerInputPair() {
    if (!Stored()) Stored() = this;
}

void PointerInputPair::Init() {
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
