#pragma once
// Spawns the named effects of the effect library for the stages: attached to an object, or at a
// place under the effect root. Each spawned effect removes itself once its particles have died.
#include <string_view>

#include <glm/glm.hpp>

namespace eng {
class GameObject;
}

namespace jiffy {

struct StageEffects {
    // Null when there is no effect library (a name the library lacks is logged by it).
    static eng::GameObject* Spawn(std::string_view name, eng::GameObject* parent);
    static eng::GameObject* SpawnAt(std::string_view name, glm::vec3 position);
};

}  // namespace jiffy
