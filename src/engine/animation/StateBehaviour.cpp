/*
 * Keeps a table of behaviour types by name and uses it to build behaviours from JSON and to copy
 * them. Types have to be registered before Read or Clone meets their names. Both stamp the type
 * name on the new object, which is how Clone later finds the type again.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>

#include "engine/scene/Log.h"

namespace eng {
namespace {
std::map<std::string, StateBehaviourType>& Types() {
    // A local static is built on first use, so registrars running during static initialization in
    // other source files find the map ready.
    static std::map<std::string, StateBehaviourType> types;
    return types;
}
}  // namespace

void StateBehaviourRegistry::Register(StateBehaviourType type) {
    // Copied first, because type is moved from in the next statement. On a duplicate name the
    // first registration stays.
    std::string name = type.name;
    if (!Types().emplace(name, std::move(type)).second)
        Log::Error("state behaviour '{}' registered twice", name);
}

const StateBehaviourType* StateBehaviourRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Read(const Json& j, FieldContext& c) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        c.Fail("a behaviour is {\"type\": \"Name\", ...fields}");
        return nullptr;
    }
    std::string name = j["type"].get<std::string>();
    const StateBehaviourType* type = Find(name);
    if (!type) {
        c.Fail("unknown state behaviour \"" + name + "\"");
        return nullptr;
    }
    auto b = type->create();
    b->typeName_ = name;
    std::string base = c.pointer;
    for (const auto& [key, value] : j.items()) {
        // The key "type" picks the class, so a field of that name cannot be set from JSON.
        if (key == "type") continue;
        c.pointer = base + "/" + key;
        const BehaviourField* field = nullptr;
        for (const auto& f : type->fields) {
            if (f.name == key) field = &f;
        }
        if (!field) {
            c.Fail(name + " has no field \"" + key + "\"");
            return nullptr;
        }
        if (!field->read(*b, value, c)) return nullptr;
    }
    c.pointer = base;
    return b;
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Clone(const StateBehaviour& b) {
    const StateBehaviourType* type = Find(b.typeName_);
    if (!type) return nullptr;
    auto copy = type->clone(b);
    copy->typeName_ = b.typeName_;
    return copy;
}

}  // namespace eng
