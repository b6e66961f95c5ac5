#pragma once
// Small object helpers shared by the loaders, the stage builders and the views: spawning a prefab
// under a parent with its local placement, emptying and searching object trees.
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

namespace jiffy {

struct GameObjectUtil {
    // Null when the prefab or the parent is missing (no log); a failed instantiation logs the
    // prefab's name. The new object keeps its local placement under the parent.
    static eng::GameObject* Spawn(const eng::Prefab* prefab, eng::GameObject* parent);
    // A copy of an object of the scene (a template kept inactive, say) under `parent`.
    static eng::GameObject* Spawn(const eng::GameObject* original, eng::GameObject* parent);
    static void DestroyChildren(eng::GameObject* object);
    // Destroys the referenced object when it is alive and clears the reference.
    static void SafeDestroy(eng::Handle<eng::GameObject>& object);
    static void DestroyByName(const std::vector<eng::GameObject*>& objects, const std::string& name);
    // Every descendant, active or not, depth first, each child before its own children.
    static std::vector<eng::GameObject*> CollectChildren(const eng::GameObject* object);
    static bool HasChildren(const eng::GameObject* object);
    static eng::GameObject* FindByName(const std::vector<eng::GameObject*>& objects, const std::string& name);
    // Puts the object and every active object below it on the layer of that name (nothing for a
    // missing object or an unknown name).
    static void SetLayerRecursive(eng::GameObject* object, const std::string& layerName);
    // The same by layer number; returns how many objects it visited (0 for a missing object).
    static int SetLayerRecursiveAlt(eng::GameObject* object, int layer);
};

}  // namespace jiffy
