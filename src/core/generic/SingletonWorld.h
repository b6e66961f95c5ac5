#pragma once
// The world that the managers' parameterless Instance() searches. The host installs it for the life
// of its world, so that static services can reach a manager without being handed the world.
namespace eng {
class World;
}

namespace jiffy {

class SingletonWorld {
public:
    // Installs `world` until this object is destroyed; the previous one comes back then.
    explicit SingletonWorld(const eng::World& world);
    ~SingletonWorld();
    SingletonWorld(const SingletonWorld&) = delete;
    SingletonWorld& operator=(const SingletonWorld&) = delete;

    // Null when no world is installed.
    static const eng::World* Current();

private:
    const eng::World* previous_;
};

}  // namespace jiffy
