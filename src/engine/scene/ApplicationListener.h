#pragma once
// Components that want to know when the application loses or regains the focus implement this; the
// host tells every active one.

namespace eng {

class World;

class ApplicationListener {
public:
    virtual ~ApplicationListener() = default;
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
};

// Tells every active component of the world that implements ApplicationListener.
void BroadcastFocus(World& world, bool focused);
void BroadcastPause(World& world, bool paused);

}  // namespace eng
