/*
 * Holds the process-wide table of component types, found by the name content uses or by C++ type.
 * Registrars fill it through Register; both Find calls return pointers into entries owned by the
 * name map, and since nothing here removes an entry, those pointers last as long as the table. A
 * type with no entry still gets a printable name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Log.h"

namespace eng {
namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};
// Built on first call, so registrars in other source files can use it during static
// initialisation, whatever order those files start in.
Registry& Get() {
    static Registry r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(ComponentType type) {
    Registry& r = Get();
    if (r.byName.count(type.name)) {
        Log::Error("component type '{}' registered twice", type.name);
        return;
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // The type index borrows the address while `owned` still holds it; the next line moves
    // ownership, not the object.
    r.byType[std::type_index(*owned->type)] = owned.get();
    r.byName[owned->name] = std::move(owned);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto& m = Get().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    auto& m = Get().byType;
    auto it = m.find(std::type_index(type));
    return it == m.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, t] : Get().byName) out.push_back(name);
    return out;
}

const char* ComponentTypeName(const std::type_info& type) {
    if (const ComponentType* t = ComponentRegistry::Find(type)) return t->name.c_str();
    // Unregistered types (tests, code-only helpers) keep their demangled name, cached for the run.
    static std::unordered_map<std::type_index, std::string> names;
    auto [it, fresh] = names.try_emplace(std::type_index(type));
    if (fresh) {
        int status = 0;
        char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        it->second = status == 0 && d ? d : type.name();
        std::free(d);
    }
    // Rehashing does not move the map's elements, so the returned text stays valid as later types
    // are added.
    return it->second.c_str();
}

}  // namespace eng
