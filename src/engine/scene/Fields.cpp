/*
 * Turns JSON into float lists, colours and curves, and walks the paths that content uses to name
 * objects. The readers record a mismatch in the context and return false, while path lookup
 * returns null and leaves the message to its caller.
 */
#include "engine/scene/Fields.h"

#include <cstdio>

#include "engine/scene/Log.h"

namespace eng {

// `out` needs room for n floats. Items are written as they are checked, so a bad third item leaves
// the first two already changed.
bool ReadFloats(const Json& j, float* out, int n, FieldContext& c) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) {
        c.Fail("expected a list of " + std::to_string(n) + " numbers");
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) return c.Fail("expected a list of numbers"), false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Hex digits are scaled by 1/255 but list numbers are taken as they are: "#ff0000" and [1, 0, 0]
// both give (1, 0, 0, 1), alpha defaulting to opaque.
bool ReadColor(const Json& j, glm::vec4& out, FieldContext& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = false;
        if (s.size() == 7 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
        if (s.size() == 9 && s[0] == '#')
            ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
        if (!ok) return c.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\""), false;
        out = glm::vec4(r, g, b, a) / 255.0f;
        return true;
    }
    if (j.is_array() && j.size() == 3) {
        glm::vec3 v;
        if (!ReadFloats(j, &v[0], 3, c)) return false;
        out = glm::vec4(v, 1);
        return true;
    }
    return ReadFloats(j, &out[0], 4, c);
}

bool FieldCodec<Curve>::Read(const Json& j, Curve& v, FieldContext& c) {
    // [[time, value], ...] or [[time, value, inTangent, outTangent], ...]
    if (!j.is_array()) return c.Fail("expected a list of keys [time, value, in, out]"), false;
    std::vector<CurveKey> keys;
    for (const auto& k : j) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
            c.Fail("a curve key is [time, value] or [time, value, in, out]");
            return false;
        }
        for (const auto& n : k) {
            if (!n.is_number()) return c.Fail("curve keys hold numbers"), false;
        }
        CurveKey key{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
    }
    // Assigned once every key has passed, so a failed read leaves the previous curve in place.
    v = Curve(std::move(keys));
    return true;
}

// The result points into the vector, so a later Add may invalidate it.
const FieldInfo* FieldTable::Find(const std::string& name) const {
    for (const auto& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

void ReportUnresolved(const std::string& where, const std::string& path, const char* what) {
    Log::Error("{}: reference \"{}\": {}", where, path, what);
}

GameObject* ResolveObjectPath(GameObject& from, const std::string& path, GameObject* root) {
    GameObject* at = &from;
    std::string_view rest = path;
    if (!rest.empty() && rest[0] == '/') {
        if (root) {
            at = root;
        } else {
            while (at->Parent()) at = at->Parent();
        }
        rest.remove_prefix(1);
        // "/Root/Child": the first part names the top object itself.
        size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        // With a top object named Menu, "/Menu/Title" matches "Menu" here and leaves "Title" for
        // the loop; any other first name fails.
        if (first != at->Name()) return nullptr;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both mean "A/B", and an empty path gives
        // the starting object.
        if (part == "." || part.empty()) continue;
        if (part == "..") {
            // Climbing past the topmost object fails at once, even if later parts would lead back
            // down.
            at = at->Parent();
            if (!at) return nullptr;
            continue;
        }
        at = at->FindChild(part);
        if (!at) return nullptr;
    }
    return at;
}

}  // namespace eng
