/*
 * Searches the object trees of every scene for components that also implement the listener
 * interface, then passes each one the focus or pause change.
 */
#include "engine/scene/ApplicationListener.h"

#include <vector>

#include "engine/scene/World.h"

namespace eng {
namespace {
template <typename F>
void ForEachListener(World& world, F&& f) {
    // Gathered in full before the first call, so a callback that adds objects or scenes does not
    // disturb the loops above.
    std::vector<ApplicationListener*> found;
    for (const auto& scene : world.Scenes()) {
        for (const auto& root : scene->Roots()) {
            std::vector<Component*> comps;
            root->GetComponentsInChildren<Component>(comps);
            for (Component* c : comps) {
                if (auto* l = dynamic_cast<ApplicationListener*>(c)) found.push_back(l);
            }
        }
    }
    for (auto* l : found) f(*l);
}
}  // namespace

void BroadcastFocus(World& world, bool focused) {
    ForEachListener(world, [focused](ApplicationListener& l) { l.OnApplicationFocus(focused); });
}
void BroadcastPause(World& world, bool paused) {
    ForEachListener(world, [paused](ApplicationListener& l) { l.OnApplicationPause(paused); });
}

}  // namespace eng
