#pragma once
// Owns the object tree and runs the frame: pending Starts, fixed steps, Update, routines, animation,
// LateUpdate and, last, the destruction of what was destroyed during the frame. Drawing happens
// between LateUpdate and destruction, by whoever hosts the world (see RunFrame's callback).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    // Creates an active object (a root of the main scene when parent is null) with no components.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of `original` (declared component fields only), placed under `parent`; Awake runs inside.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Marks for destruction at the end of the frame; the object stays usable until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyChildren(GameObject& object);

    // --- scenes
    Scene& MainScene() { return *scenes_.front(); }
    Scene& AddScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    // Moves a root object (and its tree) into `scene`.
    void MoveToScene(GameObject& root, Scene& scene);

    template <typename T>
    T* FindFirst(bool includeInactive = false) const {
        for (const auto& scene : scenes_) {
            for (const auto& root : scene->Roots()) {
                if (root->IsDestroying()) continue;
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }
    GameObject* FindByPath(std::string_view path) const;
    size_t LiveObjectCount() const { return liveObjects_; }

    // --- frame
    // One frame of `realDelta` outside-clock seconds; `draw` runs between LateUpdate and destruction.
    void RunFrame(float realDelta, const std::function<void()>& draw = {});
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Random& Rng() { return random_; }
    RoutineScheduler& Routines() { return routines_; }

    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);

    // Engine services the host provides to components (input, audio, physics, assets, ...), by type.
    // The host owns them and removes them before they go.
    template <typename T>
    void SetService(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    // Takes `service` away again, unless another has taken its place since.
    template <typename T>
    void RemoveService(T* service) {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end() && it->second == service) services_.erase(it);
    }
    template <typename T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Destroys everything now (shutdown and tests).
    void Clear();

    // Places a tree built off-world (by a prefab or a clone) under `parent`, or as a root of `scene`
    // (the main scene when null), and runs Awake and OnEnable inside it.
    GameObject& Spawn(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr, Scene* scene = nullptr);
    static void AdoptUnspawned(GameObject& parent, std::unique_ptr<GameObject> child);

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void RunStarts();
    void FixedSteps();
    void RunPhase(unsigned hook);
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void NotifyDestroyed(GameObject& object);
    void ComponentDestroyedNow(Component& c);
    void SetSceneRecursive(GameObject& object, Scene* scene);
    void MarkSpawned(GameObject& object);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Component*> phaseFixed_, phaseUpdate_, phaseLate_;
    bool phasesDirty_ = false;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<WorldSystem*> systems_;
    std::unordered_map<std::type_index, void*> services_;
    Time time_;
    RoutineClock routineClock_;
    RoutineScheduler routines_;
    Random random_;
    double fixedAccumulator_ = 0;
    unsigned long long sequence_ = 0;
    size_t liveObjects_ = 0;
};

}  // namespace eng
