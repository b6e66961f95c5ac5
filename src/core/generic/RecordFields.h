#pragma once
// Declaring the fields of a content record once, next to the record:
//
//   struct ItemDefinition {
//       int32_t id = 0;
//       std::string nameKey;
//       static void Fields(RecordFields<ItemDefinition>& f) { f("id", &ItemDefinition::id)("nameKey", ...); }
//   };
//
// ReadRecord then reads a JSON object into it: every declared field must be present unless declared
// optional, an unknown key is an error, and every error names the file and the JSON pointer.
// Values read as records (a type with Fields), lists, enumerations with EnumNames, 32-bit integers
// (range-checked) or any value the engine's prefab fields read.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/FieldContext.h"
#include "engine/scene/Fields.h"

namespace jiffy {

using Json = nlohmann::json;

// Names of an enumeration as content writes them; specialised next to each enumeration.
template <typename E>
struct EnumNames;

template <typename T>
class RecordFields;

template <typename T>
concept ContentRecord = requires(RecordFields<T>& f) {
    T::Fields(f);
};

template <typename V>
struct DataCodec {
    static bool Read(const Json& j, V& v, eng::FieldContext& c);
};

enum class Presence { Required, Optional };

template <typename T>
class RecordFields {
public:
    struct Field {
        std::string name;
        Presence presence;
        std::function<bool(T&, const Json&, eng::FieldContext&)> read;
    };

    // A member of T or of a base of T.
    template <typename V, typename C>
    requires std::is_base_of_v<C, T> RecordFields& operator()(std::string name, V C::*member,
                                                              Presence presence = Presence::Required) {
        fields_.push_back({std::move(name), presence, [member](T& t, const Json& j, eng::FieldContext& c) {
                               return DataCodec<V>::Read(j, t.*member, c);
                           }});
        return *this;
    }

    bool Read(const Json& j, T& out, eng::FieldContext& c) const {
        if (!j.is_object()) return c.Fail("expected an object"), false;
        const std::string base = c.pointer;
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            c.pointer = base + "/" + it.key();
            const Field* f = Find(it.key());
            if (!f) {
                c.Fail("unknown field \"" + it.key() + "\"");
                ok = false;
            } else {
                ok = f->read(out, it.value(), c) && ok;
            }
        }
        c.pointer = base;
        for (const Field& f : fields_) {
            if (f.presence == Presence::Required && !j.contains(f.name)) {
                c.Fail("missing field \"" + f.name + "\"");
                ok = false;
            }
        }
        return ok;
    }

private:
    const Field* Find(const std::string& name) const {
        for (const Field& f : fields_) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }

    std::vector<Field> fields_;
};

template <ContentRecord T>
const RecordFields<T>& FieldsOf() {
    static const RecordFields<T> fields = [] {
        RecordFields<T> f;
        T::Fields(f);
        return f;
    }();
    return fields;
}

template <ContentRecord T>
bool ReadRecord(const Json& j, T& out, eng::FieldContext& c) {
    return FieldsOf<T>().Read(j, out, c);
}

template <typename V>
bool DataCodec<V>::Read(const Json& j, V& v, eng::FieldContext& c) {
    if constexpr (ContentRecord<V>) {
        return ReadRecord(j, v, c);
    } else if constexpr (std::is_enum_v<V>) {
        if (j.is_string()) {
            for (const auto& [name, value] : EnumNames<V>::kNames) {
                if (j.get<std::string>() == name) {
                    v = value;
                    return true;
                }
            }
        }
        std::string known;
        for (const auto& [name, value] : EnumNames<V>::kNames)
            known += (known.empty() ? "" : ", ") + std::string(name);
        c.Fail("expected one of: " + known);
        return false;
    } else if constexpr (std::is_same_v<V, int32_t>) {
        if (!j.is_number_integer()) return c.Fail("expected a whole number"), false;
        int64_t wide =
            j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())
                ? std::numeric_limits<int64_t>::max()
                : j.get<int64_t>();
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
            return c.Fail("whole number out of range"), false;
        }
        v = static_cast<int32_t>(wide);
        return true;
    } else {
        return eng::FieldCodec<V>::Read(j, v, c);
    }
}

template <typename U>
struct DataCodec<std::vector<U>> {
    static bool Read(const Json& j, std::vector<U>& v, eng::FieldContext& c) {
        if (!j.is_array()) return c.Fail("expected a list"), false;
        std::vector<U> out(j.size());
        const std::string base = c.pointer;
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            c.pointer = base + "/" + std::to_string(i);
            ok = DataCodec<U>::Read(j[i], out[i], c) && ok;
        }
        c.pointer = base;
        v = std::move(out);
        return ok;
    }
};

}  // namespace jiffy
