/*
 * Creates, searches, relayers and destroys scene objects without keeping any state. The world is
 * taken from the object or parent passed in, so callers never supply one. The searches by name
 * work on a flat list of pointers, such as the one the descendant walk returns, while the layer
 * change walks the tree itself.
 */
#include "core/app/GameObjectUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// The start object is left out: children A (with a child A1) and B give A, A1, B. The tree keeps
// ownership of what the list points to.
void Collect(const eng::GameObject& object, std::vector<eng::GameObject*>& out) {
    for (const auto& child : object.Children()) {
        out.push_back(child.get());
        Collect(*child, out);
    }
}

}  // namespace

eng::GameObject* GameObjectUtil::Spawn(const eng::Prefab* prefab, eng::GameObject* parent) {
    if (!prefab || !parent) return nullptr;
    eng::GameObject* made = prefab->Instantiate(parent->GetWorld(), parent);
    if (!made) eng::Log::Error("GameObjectUtil: could not instantiate a prefab under {}", parent->Name());
    return made;
}

eng::GameObject* GameObjectUtil::Spawn(const eng::GameObject* original, eng::GameObject* parent) {
    if (!original || !parent) return nullptr;
    // This overload gets a reference back from the world, so there is no failed result to log.
    return &parent->GetWorld().Instantiate(*original, parent);
}

void GameObjectUtil::DestroyChildren(eng::GameObject* object) {
    if (object) object->GetWorld().DestroyChildren(*object);
}

void GameObjectUtil::SafeDestroy(eng::Handle<eng::GameObject>& object) {
    if (eng::GameObject* o = object.Get()) {
        o->GetWorld().Destroy(*o);
        // Emptied last, since the world is reached through the object; a second call then does
        // nothing.
        object = {};
    }
}

void GameObjectUtil::DestroyByName(const std::vector<eng::GameObject*>& objects, const std::string& name) {
    // Goes on after a match, so every listed object of that name is destroyed.
    for (eng::GameObject* o : objects)
        if (o && o->Name() == name) o->GetWorld().Destroy(*o);
}

std::vector<eng::GameObject*> GameObjectUtil::CollectChildren(const eng::GameObject* object) {
    std::vector<eng::GameObject*> out;
    if (object) Collect(*object, out);
    return out;
}

bool GameObjectUtil::HasChildren(const eng::GameObject* object) {
    return object && !object->Children().empty();
}

eng::GameObject* GameObjectUtil::FindByName(const std::vector<eng::GameObject*>& objects,
                                            const std::string& name) {
    // The first match in list order wins: in a depth-first list, one deep under the first child
    // beats a direct second child.
    for (eng::GameObject* o : objects)
        if (o && o->Name() == name) return o;
    return nullptr;
}

namespace {

// Active objects only, as an inactive one hides its whole branch; the object itself counts.
int SetLayerOnActive(eng::GameObject& object, int layer) {
    if (!object.ActiveInHierarchy()) return 0;
    object.SetLayer(layer);
    // Counts the object itself: with one active and one inactive childless child the result is 2.
    int visited = 1;
    for (const auto& child : object.Children()) visited += SetLayerOnActive(*child, layer);
    return visited;
}

}  // namespace

void GameObjectUtil::SetLayerRecursive(eng::GameObject* object, const std::string& layerName) {
    const int layer = eng::LayerNames::Find(layerName);
    // A negative layer must stop here, as the method by number does no range check.
    if (layer >= 0) SetLayerRecursiveAlt(object, layer);
}

int GameObjectUtil::SetLayerRecursiveAlt(eng::GameObject* object, int layer) {
    if (!object || object->IsDestroying()) return 0;
    return SetLayerOnActive(*object, layer);
}

}  // namespace jiffy
