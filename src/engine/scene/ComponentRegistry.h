#pragma once
// Every component type that content can name. A type registers itself with one line in its .cpp:
//   JIFFY_COMPONENT(Spinner)
// which records its name, factory, declared fields, per-frame hooks and execution order.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace eng {

struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    FieldTable fields;
    unsigned hooks = 0;
    int order = 0;
};

class ComponentRegistry {
public:
    static void Register(ComponentType type);
    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(const std::type_info& type);
    static std::vector<std::string> Names();
};

template <typename T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentType type;
        type.name = name;
        type.type = &typeid(T);
        type.create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (requires(FieldList<T> & f) { T::Fields(f); }) {
            FieldList<T> list(type.fields);
            T::Fields(list);
        }
        type.hooks = HooksOf<T>();
        type.order = OrderOf<T>();
        ComponentRegistry::Register(std::move(type));
    }
};

}  // namespace eng

#define JIFFY_COMPONENT(T) [[maybe_unused]] static const ::eng::ComponentRegistrar<T> jiffyRegistrar_##T(#T);
