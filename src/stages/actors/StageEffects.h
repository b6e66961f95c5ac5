#pragma once
// The stages' short names for the effect services of GameManager, which is where effects are spawned.
#include <string_view>

#include <glm/glm.hpp>

#include "core/app/GameManager.h"

namespace eng {
class GameObject;
}

namespace jiffy {

struct StageEffects {
    static eng::GameObject* Spawn(std::string_view name, eng::GameObject* parent) {
        return GameManager::SpawnEffect(name, parent);
    }
    static eng::GameObject* SpawnAt(std::string_view name, glm::vec3 position) {
        return GameManager::SpawnEffectAt(name, position);
    }
};

}  // namespace jiffy
