/*
 * Connects the input system and the bindings table to the player states and keeps track of the
 * device used last. Init has to come first, since it creates the players and subscribes to device
 * changes; after that Tick steps the players once a frame. Device changes arrive separately
 * through the listener, and a removed pad runs the hooks. The input system is held by plain
 * pointer and the listener captures this hub, so the subscription has to end before either goes
 * away.
 */
#include "core/input/InputHub.h"

#include "core/input/InputBindings.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(InputHub)

InputHub::InputHub() = default;

InputHub::~InputHub() {
    Unsubscribe();
}

void InputHub::Init() {
    const eng::World& world = GetWorld();
    std::shared_ptr<const InputBindings> bindings;
    if (eng::AssetStore* store = world.Service<eng::AssetStore>()) {
        bindings = InputBindings::Load(*store);
    } else {
        eng::Log::Error("InputHub: no asset store, so no key bindings");
    }
    eng::InputSystem* input = world.Service<eng::InputSystem>();
    if (!input) eng::Log::Warning("InputHub: the world has no input system");
    // Missing services are logged but do not stop the set-up: without bindings the pad, mouse and
    // touch are still read, and without an input system the players see no input.
    Init(input, std::move(bindings));
}

void InputHub::Init(eng::InputSystem* input, std::shared_ptr<const InputBindings> bindings) {
    // Must run before input_ changes, because the old listener has to be removed from the system
    // that issued it.
    Unsubscribe();
    input_ = input;
    bindings_ = std::move(bindings);
    // Rebuilding the list invalidates pointers handed out by Player earlier.
    players_.clear();
    for (int i = 0; i < kPlayerCount; ++i) players_.emplace_back(i);
    keyboardMouseLastUsed_ = true;
    anyKeyDown_ = input_ && input_->AnyKeyHeld();
    SubscribeDeviceChanges();
}

void InputHub::SubscribeDeviceChanges() {
    Unsubscribe();
    if (!input_) return;
    listener_ = input_->AddDeviceListener([this](const eng::DeviceChange& c) { OnDeviceChange(c); });
}

void InputHub::Unsubscribe() {
    if (input_ && listener_) input_->RemoveDeviceListener(listener_);
    // Zero stands for no subscription, which makes repeated calls harmless: after OnDestroy the
    // destructor finds nothing left to remove.
    listener_ = 0;
}

void InputHub::OnDestroy() {
    Unsubscribe();
}

PlayerInputState* InputHub::Player(int index) {
    if (index < 0 || index >= static_cast<int>(players_.size())) return nullptr;
    return &players_[static_cast<size_t>(index)];
}

void InputHub::Tick(float dt) {
    anyKeyDown_ = input_ && input_->AnyKeyHeld();
    // Keys without a binding count here too, while a player's KeyboardUsed reports bound keys
    // alone.
    if (anyKeyDown_) keyboardMouseLastUsed_ = true;
    for (PlayerInputState& p : players_) {
        p.Update(input_, bindings_.get(), dt);
        if (p.KeyboardUsed() || p.MouseUsed()) keyboardMouseLastUsed_ = true;
        // The pad wins within one frame; touch changes nothing.
        if (p.PadUsed()) keyboardMouseLastUsed_ = false;
    }
    ready_ = true;
}

void InputHub::UpdatePlayers(float dt) {
    // Each call is a full mask step. Running this and Tick in the same frame would clear the new
    // presses, as the second step already finds those bits in the previous mask.
    for (PlayerInputState& p : players_) p.Update(input_, bindings_.get(), dt);
}

void InputHub::OnDeviceChange(const eng::DeviceChange& change) {
    eng::Log::Info("InputHub: pad {} '{}' {}", change.padId, change.name,
                   change.kind == eng::DeviceChangeKind::PadAdded ? "connected" : "disconnected");
    if (change.kind != eng::DeviceChangeKind::PadRemoved) return;
    // An empty std::function throws when called, so a hook is tested before use. The lockout is
    // requested before the pause menu.
    if (hooks_.startLockout) hooks_.startLockout();
    OpenPauseOnDisconnect();
}

void InputHub::OpenPauseOnDisconnect() {
    if (hooks_.pauseMayOpen && hooks_.forcePause && hooks_.pauseMayOpen()) hooks_.forcePause();
}

}  // namespace jiffy
