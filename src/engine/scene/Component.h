#pragma once
// Base of every behaviour attached to an object. The world calls the messages a component declares;
// a component that declares no Update costs nothing per frame.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng {

class GameObject;
class Transform;
class World;

// Which per-frame messages a component type declares; worked out once per type by AddComponent.
enum ComponentHooks : unsigned {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
};

class Component : public Lifetime {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& TypeName() const { return typeName_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: its first step runs now; it dies with the component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Lower runs first within a phase; the application root runs early, interface roots late.
    int ExecutionOrder() const { return order_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    std::string typeName_;
    unsigned hooks_ = 0;
    int order_ = 0;
    unsigned long long sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;
    bool destroying_ = false;
};

}  // namespace eng
