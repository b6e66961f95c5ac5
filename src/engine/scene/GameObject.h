/*
 * An object owns its children and components through unique_ptr, while world, scene and parent are
 * plain pointers back. AddComponent works out a type's hooks and execution order at compile time
 * and hands them to Attach with the new component. The lookup templates walk components_ in list
 * order, skip those marked destroying, and go down through children_ or up through parent_.
 * Downward searches stop at objects inactive in the hierarchy unless the caller includes them.
 */
#pragma once
// A node of the object tree: a name, a layer, an active flag, a transform, owned children and owned
// components. Objects are created by the world (directly or from prefabs) and destroyed through it.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace eng {

class World;
class Scene;

class GameObject : public Lifetime {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    // Children keep a raw parent_, so an object must stay at its address; deleting the copy
    // operations leaves it no move operations either.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& GetWorld() const { return *world_; }
    Scene* GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Moves this object under `parent` (nullptr: a root of its scene), keeping its world pose if asked.
    void SetParent(GameObject* parent, bool keepWorldPose = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    GameObject* FindChild(std::string_view path) const;
    std::string Path() const;

    template <typename T, typename... A>
    T& AddComponent(A&&... args);
    Component& AddComponentByName(const std::string& typeName);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // The live list, unfiltered: unlike GetComponent it still shows components marked destroying,
    // and changing it during a loop can invalidate the iterators.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> c, const char* typeName, unsigned hooks, int order);
    void UpdateActiveInHierarchy(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();

    World* world_;
    Scene* scene_ = nullptr;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // False at first although activeSelf_ is true, so until it is set the downward searches return
    // nothing from here unless includeInactive is passed.
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool spawned_ = false;  // Awake may run only after the whole spawned tree is built
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Declared last, so components still held when the members are torn down go before children_
    // and transform_.
    std::vector<std::unique_ptr<Component>> components_;
};

// Per-type facts worked out at compile time: the hooks a type declares and its execution order.
template <typename T>
constexpr unsigned HooksOf() {
    // &T::Update has the type void (Component::*)() as long as T merely inherits the hook from
    // Component; once T or a class between them declares it, the type names that class and the bit
    // is set. A T that declares just Update yields kHookUpdate. A private or overloaded hook in T
    // does not compile here.
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
    return hooks;
}
template <typename T>
constexpr int OrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

const char* ComponentTypeName(const std::type_info& type);

template <typename T, typename... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::unique_ptr<T>(new T(std::forward<A>(args)...));
    // Taken before the move empties c; the component keeps its heap address, and Attach returns it
    // as a plain Component&.
    T& ref = *c;
    Attach(std::move(c), ComponentTypeName(typeid(T)), HooksOf<T>(), OrderOf<T>());
    return ref;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Depth first: a match deep under the first child comes before one directly on the second.
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object and, unlike the downward searches, ignores whether objects are active.
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Matches are appended and out is not cleared, which lets the recursion share one vector.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace eng
