/*
 * Looks up a scene's root objects by name, passing over those marked for destruction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace eng {

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name && !root->IsDestroying()) return root.get();
    }
    return nullptr;
}

}  // namespace eng
