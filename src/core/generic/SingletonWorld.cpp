/*
 * Installed worlds chain through previous_, so nested installers must be destroyed in reverse
 * order of their creation.
 */
#include "core/generic/SingletonWorld.h"

namespace jiffy {
namespace {
const eng::World* g_current = nullptr;
}

SingletonWorld::SingletonWorld(const eng::World& world) : previous_(g_current) {
    g_current = &world;
}

SingletonWorld::~SingletonWorld() {
    g_current = previous_;
}

const eng::World* SingletonWorld::Current() {
    return g_current;
}

}  // namespace jiffy
