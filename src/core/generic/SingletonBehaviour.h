#pragma once
// Base of the manager components that sit in the first scene and that everybody reaches by type.
// The instance is remembered as soon as the component is made, so Exists holds from its awakening;
// once it is destroyed, Instance searches the world again.
#include "core/generic/SingletonWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

template <typename T>
class SingletonBehaviour : public eng::Component {
public:
    // The remembered instance, else the first active one in the world (then remembered). When there is
    // none, logs an error naming the type and returns null; the next call searches again.
    static T* Instance(const eng::World& world) {
        if (eng::Component* stored = stored_.Get()) return static_cast<T*>(stored);
        if (T* found = world.FindFirst<T>()) {
            stored_ = static_cast<eng::Component*>(found);
            return found;
        }
        eng::Log::Error("{}: no such component in the loaded scenes", eng::ComponentTypeName(typeid(T)));
        return nullptr;
    }

    // The same, searching the installed world (SingletonWorld); with none installed, only the
    // remembered instance can be found.
    static T* Instance() {
        if (eng::Component* stored = stored_.Get()) return static_cast<T*>(stored);
        if (const eng::World* world = SingletonWorld::Current()) return Instance(*world);
        eng::Log::Error("{}: no world to search for it", eng::ComponentTypeName(typeid(T)));
        return nullptr;
    }

    // Whether the remembered instance is alive. Never searches, never logs.
    static bool Exists() { return static_cast<bool>(stored_); }

protected:
    SingletonBehaviour() {
        // Kept as a component: T is not yet made while its base is, so it is cast only when read.
        if (!stored_) stored_ = static_cast<eng::Component*>(this);
    }

private:
    static inline eng::Handle<eng::Component> stored_;
};

}  // namespace jiffy
