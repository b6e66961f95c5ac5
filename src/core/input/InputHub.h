#pragma once
// The game's one source of input: owns the player's PlayerInputState and steps it once a frame when
// the application root calls Tick, tracks whether the keyboard and mouse or a pad was used last (for
// the cursor and the glyphs), and reacts to a lost pad by asking for lockout frames and, where the
// stage allows it, the pause menu.
#include <functional>
#include <memory>
#include <vector>

#include "core/generic/SingletonBehaviour.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/Component.h"

namespace eng {
class InputSystem;
class World;
struct DeviceChange;
}  // namespace eng

namespace jiffy {

class InputBindings;

class InputHub : public SingletonBehaviour<InputHub> {
public:
    static constexpr int kPlayerCount = 1;
    static constexpr int kLockoutFrames = 10;  // frames at time scale 0 after a pad is lost

    // What a lost pad sets off, provided by the application root and its pause controller.
    struct DeviceLossHooks {
        std::function<void()> startLockout;  // run kLockoutFrames frames at time scale 0
        std::function<bool()> pauseMayOpen;  // pausing and the menu allowed, not paused, no fade
        std::function<void()> forcePause;    // open the pause menu with its sounds
    };

    InputHub();
    ~InputHub() override;

    // Takes the world's input system and the bindings from its asset store, and listens for device
    // changes. Called once by the application root at its awakening.
    void Init();
    // The same with explicit sources (either may be null).
    void Init(eng::InputSystem* input, std::shared_ptr<const InputBindings> bindings);
    void SetDeviceLossHooks(DeviceLossHooks hooks) { hooks_ = std::move(hooks); }

    // The per-frame step: keyboard activity, every player's update, which device was used last.
    void Tick(float dt);
    // Only the players' updates.
    void UpdatePlayers(float dt);

    void OnDeviceChange(const eng::DeviceChange& change);
    // The pause rule of a lost pad on its own, without the lockout.
    void OpenPauseOnDisconnect();
    // Listens for device changes again (after the input system was replaced).
    void SubscribeDeviceChanges();

    PlayerInputState* Player(int index = 0);
    bool Ready() const { return ready_; }
    bool KeyboardMouseLastUsed() const { return keyboardMouseLastUsed_; }
    // Some key is down this frame, bound or not.
    bool AnyKeyDown() const { return anyKeyDown_; }
    const InputBindings* Bindings() const { return bindings_.get(); }

    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<PlayerInputState> players_;
    eng::InputSystem* input_ = nullptr;
    std::shared_ptr<const InputBindings> bindings_;
    DeviceLossHooks hooks_;
    int listener_ = 0;
    bool ready_ = false;
    bool keyboardMouseLastUsed_ = true;
    bool anyKeyDown_ = false;
};

}  // namespace jiffy
