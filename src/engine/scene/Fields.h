/*
 * Maps named JSON values onto component members. A FieldList turns each member into closures
 * stored in a FieldTable; they cast the Component back to its concrete type, then let FieldCodec
 * read it or CopyField copy it according to the member's type. Plain values are read at once,
 * whereas references queue a fixup that runs when the tree exists. The casts are unchecked, so a
 * table must be used with components of the type it was built for.
 */
#pragma once
// Declaring a component's content fields, once, next to its code:
//
//   static void Fields(eng::FieldList<Spinner>& f) {
//       f("speed", &Spinner::speed);
//       f.Enum("axis", &Spinner::axis, {{"x", Axis::X}, {"y", Axis::Y}});
//   }
//
// The list reads the fields from prefab JSON (an unknown field is an error that names the file and
// place) and copies them when an object is cloned, remapping references into the cloned tree.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Curve.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng {

using Json = nlohmann::json;
using Remap = std::function<GameObject*(const GameObject*)>;

// Reads and copies one value type. Specialised below for every supported type.
template <typename V, typename = void>
struct FieldCodec;

// Like the other scalar codecs, this writes `v` after the check has passed, so a rejected value
// leaves the member's default standing. The numbers 0 and 1 are not accepted as flags.
template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& v, FieldContext& c) {
        if (!j.is_boolean()) return c.Fail("expected true or false"), false;
        v = j.get<bool>();
        return true;
    }
};

// Bool counts as integral in C++, so it is excluded here and keeps its own codec. A value written
// as 3.0 is refused, because the JSON parser stores it as a float.
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const Json& j, V& v, FieldContext& c) {
        if (!j.is_number_integer()) return c.Fail("expected a whole number"), false;
        v = j.get<V>();
        return true;
    }
};

// Whole numbers pass too: 2 reads as 2.0.
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool Read(const Json& j, V& v, FieldContext& c) {
        if (!j.is_number()) return c.Fail("expected a number"), false;
        v = j.get<V>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& v, FieldContext& c) {
        if (!j.is_string()) return c.Fail("expected a string"), false;
        v = j.get<std::string>();
        return true;
    }
};

bool ReadFloats(const Json& j, float* out, int n, FieldContext& c);
bool ReadColor(const Json& j, glm::vec4& out, FieldContext& c);

// Four-component vectors are read as colours, so they also accept hex strings and three-number
// lists. Other sizes need exactly N numbers.
template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static bool Read(const Json& j, glm::vec<N, float, glm::defaultp>& v, FieldContext& c) {
        if constexpr (N == 4) {
            return ReadColor(j, v, c);
        } else {
            return ReadFloats(j, &v[0], N, c);
        }
    }
};

template <>
struct FieldCodec<Curve> {
    static bool Read(const Json& j, Curve& v, FieldContext& c);
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static bool Read(const Json& j, std::vector<V>& v, FieldContext& c) {
        if (!j.is_array()) return c.Fail("expected a list"), false;
        // Sized up front because a reference item queues the address of its element, and growing
        // the list later would move it.
        std::vector<V> out(j.size());
        std::string base = c.pointer;
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            c.pointer = base + "/" + std::to_string(i);
            // Read stands left of `&& ok` so that it runs for every item even after a failure, and
            // one load reports all the bad items. The pointer names the item, as in "/points/2",
            // and is restored after the loop.
            ok = FieldCodec<V>::Read(j[i], out[i], c) && ok;
        }
        c.pointer = base;
        // Moving hands over the buffer, so element addresses held by queued fixups stay good; a
        // copy would leave them pointing at freed memory. The list is replaced even when some
        // items failed.
        v = std::move(out);
        return ok;
    }
};

// Object and component references are paths, resolved once the tree is spawned.
template <typename T>
struct FieldCodec<Handle<T>> {
    // True here means that the path was queued, not that it was found. The fixup keeps raw
    // addresses of the member and of the objects, so these must stay in place until the fixups
    // have run.
    static bool Read(const Json& j, Handle<T>& v, FieldContext& c) {
        if (j.is_null()) {
            v = {};
            return true;
        }
        if (!j.is_string()) return c.Fail("expected a path to an object"), false;
        GameObject* self = c.self;
        GameObject* root = c.root;
        std::string path = j.get<std::string>();
        // Saved as text now, since the context's pointer will have moved on to other values by the
        // time the fixup runs.
        std::string where = c.file + ": " + c.pointer;
        Handle<T>* target = &v;
        c.fixups.push_back([self, root, path, where, target] { Resolve(*self, root, path, where, *target); });
        return true;
    }
    static void Resolve(GameObject& self, GameObject* root, const std::string& path, const std::string& where,
                        Handle<T>& out);
};

void ReportUnresolved(const std::string& where, const std::string& path, const char* what);

// A failed lookup is logged and leaves the handle as it was; it does not reach the context's error
// list.
template <typename T>
void FieldCodec<Handle<T>>::Resolve(GameObject& self, GameObject* root, const std::string& path,
                                    const std::string& where, Handle<T>& out) {
    GameObject* o = ResolveObjectPath(self, path, root);
    if (!o) return ReportUnresolved(where, path, "no object at that path");
    if constexpr (std::is_same_v<T, GameObject>) {
        out = o;
    } else {
        T* comp = o->GetComponent<T>();
        if (!comp) return ReportUnresolved(where, path, "the object lacks the component");
        out = comp;
    }
}

// Copies a value when cloning; references into the cloned tree are moved to their copies.
template <typename V>
void CopyField(const V& from, V& to, const Remap&) {
    to = from;
}
// A target for which `remap` gives a copy is replaced by that copy; with no copy the original
// target is kept, and a dead one becomes empty. Cloning a door whose handles name its own hinge
// and a player outside it yields the new hinge and the same player.
template <typename T>
void CopyField(const Handle<T>& from, Handle<T>& to, const Remap& remap) {
    T* t = from.Get();
    if (!t) {
        to = {};
        return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        GameObject* mapped = remap(t);
        to = mapped ? mapped : t;
    } else {
        GameObject* mapped = remap(&t->Object());
        // The component is looked up by type on the copied object, so the copy must already have
        // its components when fields are copied.
        to = mapped ? mapped->GetComponent<T>() : t;
    }
}
// Preferred over the plain overload for lists, so that handles inside them are remapped one by
// one. Assigning the whole list would leave the clone pointing into the original tree.
template <typename V>
void CopyField(const std::vector<V>& from, std::vector<V>& to, const Remap& remap) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
}

// The shape of a field's storage, so that animation can write numbers and flags straight into it.
enum class FieldKind : uint8_t { Other, Bool, Int, Float, Vec2, Vec3, Vec4 };

// Matches exact types: unsigned and double members give Other, as do strings, lists and handles.
template <typename V>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<V, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_same_v<V, int>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<V, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<V, glm::vec2>)
        return FieldKind::Vec2;
    else if constexpr (std::is_same_v<V, glm::vec3>)
        return FieldKind::Vec3;
    else if constexpr (std::is_same_v<V, glm::vec4>)
        return FieldKind::Vec4;
    else
        return FieldKind::Other;
}

// Enum and Custom leave `address` empty, and calling an empty std::function throws, so test `kind`
// before asking for the storage.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    std::function<void*(Component&)> address;  // storage of the field, for kinds other than Other
    std::function<bool(Component&, const Json&, FieldContext&)> read;
    std::function<void(const Component&, Component&, const Remap&)> copy;
};

// The type-erased field table of one component type.
class FieldTable {
public:
    const FieldInfo* Find(const std::string& name) const;
    void Add(FieldInfo info) { fields_.push_back(std::move(info)); }
    // Both components must be of the table's type. Fields are copied in the order they were
    // declared.
    void CopyAll(const Component& from, Component& to, const Remap& remap) const {
        for (const auto& f : fields_) f.copy(from, to, remap);
    }
    const std::vector<FieldInfo>& All() const { return fields_; }

private:
    std::vector<FieldInfo> fields_;
};

// Typed front for filling a table during registration. It holds no fields itself, so a list made
// by Base adds to the same table, with casts to the base class.
template <typename T>
class FieldList {
public:
    explicit FieldList(FieldTable& table) : table_(table) {}

    template <typename V>
    FieldList& operator()(std::string name, V T::*member) {
        // The closures keep the pointer to member rather than an address, so one table serves
        // every instance of the type.
        table_.Add({std::move(name), KindOf<V>(),
                    [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); },
                    [member](Component& c, const Json& j, FieldContext& ctx) {
                        return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx);
                    },
                    [member](const Component& from, Component& to, const Remap& remap) {
                        CopyField(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, remap);
                    }});
        return *this;
    }

    template <typename E>
    FieldList& Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        // `names` is captured by value because the closure outlives this call. The kind is Other,
        // which keeps animation from writing raw numbers into an enum.
        table_.Add({std::move(name), FieldKind::Other, nullptr,
                    [member, names](Component& c, const Json& j, FieldContext& ctx) {
                        if (j.is_string()) {
                            for (const auto& [n, e] : names) {
                                if (n == j.get<std::string>()) {
                                    static_cast<T&>(c).*member = e;
                                    return true;
                                }
                            }
                        }
                        // Reached for an unknown name and for a value that is not a string. With
                        // names x and y the message ends in "x, y".
                        std::string known;
                        for (const auto& [n, e] : names) known += (known.empty() ? "" : ", ") + n;
                        ctx.Fail("expected one of: " + known);
                        return false;
                    },
                    [member](const Component& from, Component& to, const Remap&) {
                        static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                    }});
        return *this;
    }

    // The fields of a base component class, read into the same table.
    template <typename B>
    requires std::is_base_of_v<B, T> FieldList<B> Base() { return FieldList<B>(table_); }

    // A field with its own reader, for values that are not plain members.
    FieldList& Custom(std::string name, std::function<bool(T&, const Json&, FieldContext&)> read,
                      std::function<void(const T&, T&)> copy) {
        // `copy` is given no remap, so a handle it copies still refers to the original's target,
        // even inside a cloned tree.
        table_.Add({std::move(name), FieldKind::Other, nullptr,
                    [read](Component& c, const Json& j, FieldContext& ctx) {
                        return read(static_cast<T&>(c), j, ctx);
                    },
                    [copy](const Component& from, Component& to, const Remap&) {
                        copy(static_cast<const T&>(from), static_cast<T&>(to));
                    }});
        return *this;
    }

private:
    // Held by reference, so the table must outlive the list.
    FieldTable& table_;
};

}  // namespace eng
