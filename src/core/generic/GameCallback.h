#pragma once
// The game's one callback type: a parameterless notification tied to a free function or to a member
// function of one object. A callback tied to an object that has since been destroyed does nothing.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Handle.h"

namespace jiffy {

class GameCallback {
public:
    GameCallback() = default;
    explicit GameCallback(void (*function)());

    // A member function needs its object: a null target is refused with an error and leaves the
    // callback empty.
    template <typename T>
    GameCallback(T* target, void (T::*method)()) {
        if (!target || !method) {
            RefuseMember();
            return;
        }
        call_ = [target, method] { (target->*method)(); };
        if constexpr (std::is_base_of_v<eng::Lifetime, T>) {
            life_ = target->Life();
            tracksLife_ = true;
        }
    }

    // Set, and (for a member callback) its object still alive.
    bool IsSet() const;
    explicit operator bool() const { return IsSet(); }
    // Runs the callback; an empty one is skipped.
    void operator()() const;

private:
    static void RefuseMember();

    std::function<void()> call_;
    std::weak_ptr<eng::LifeToken> life_;
    bool tracksLife_ = false;
};

}  // namespace jiffy
