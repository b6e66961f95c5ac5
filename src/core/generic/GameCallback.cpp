/*
 * Decides at call time whether the stored function may still run.
 */
#include "core/generic/GameCallback.h"

#include "engine/scene/Log.h"

namespace jiffy {

GameCallback::GameCallback(void (*function)()) {
    if (function) call_ = function;
}

bool GameCallback::IsSet() const {
    if (!call_) return false;
    // Without a life token, as for free functions, holding a function is enough to be set.
    if (!tracksLife_) return true;
    auto life = life_.lock();
    return life && life->alive;
}

void GameCallback::operator()() const {
    if (IsSet()) call_();
}

void GameCallback::RefuseMember() {
    eng::Log::Error("GameCallback: a member function needs a target object; the callback stays empty");
}

}  // namespace jiffy
