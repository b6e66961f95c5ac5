/*
 * Reads ranges, colour ranges, gradients and bursts from JSON, and samples a gradient over a
 * particle's life. The range, colour and gradient readers fill locals and assign the target last,
 * so a failed read leaves it as it was. The burst reader writes straight into its target, member
 * by member.
 */
#include "engine/particles/ParticleValues.h"

#include <algorithm>

namespace eng {

// The sort is stable, so keys sharing a time keep their authored order, and Evaluate relies on
// sorted keys.
Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float t) const {
    if (keys_.empty()) return glm::vec4(1);
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    // Finds the first key later than t, so at a time shared by two keys the later-listed one
    // becomes `a` and its colour wins, giving a hard step. With keys at 0.2 and 0.6, t = 0.3 mixes
    // a quarter of the way.
    auto it =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    float span = b.time - a.time;
    return span > 0 ? glm::mix(a.color, b.color, (t - a.time) / span) : b.color;
}

bool FieldCodec<FloatRange>::Read(const Json& j, FloatRange& v, FieldContext& c) {
    if (j.is_number()) {
        v = FloatRange(j.get<float>());
        return true;
    }
    float two[2];
    if (!j.is_array() || j.size() != 2) return c.Fail("expected a number or [min, max]"), false;
    if (!ReadFloats(j, two, 2, c)) return false;
    v = FloatRange(two[0], two[1]);
    return true;
}

bool FieldCodec<ColorRange>::Read(const Json& j, ColorRange& v, FieldContext& c) {
    // Two colours are a list of two strings or of two lists; anything else is one colour.
    if (j.is_array() && j.size() == 2 && (j[0].is_string() || j[0].is_array())) {
        glm::vec4 a, b;
        if (!ReadColor(j[0], a, c) || !ReadColor(j[1], b, c)) return false;
        v = ColorRange(a, b);
        return true;
    }
    glm::vec4 one;
    if (!ReadColor(j, one, c)) return false;
    v = ColorRange(one);
    return true;
}

bool FieldCodec<Gradient>::Read(const Json& j, Gradient& v, FieldContext& c) {
    if (!j.is_array()) return c.Fail("expected a list of [time, colour] keys"), false;
    std::vector<Gradient::Key> keys;
    for (const auto& k : j) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number())
            return c.Fail("a gradient key is [time, colour]"), false;
        Gradient::Key key{k[0].get<float>(), glm::vec4(1)};
        if (!ReadColor(k[1], key.color, c)) return false;
        keys.push_back(key);
    }
    v = Gradient(std::move(keys));
    return true;
}

// Members absent from the object keep the values v came in with.
bool FieldCodec<ParticleBurst>::Read(const Json& j, ParticleBurst& v, FieldContext& c) {
    if (!j.is_object()) return c.Fail("expected {\"time\", \"count\", \"cycles\", \"interval\"}"), false;
    // Each member's path is rebuilt from this base so that paths don't pile up. A failed member
    // returns with the pointer still on it; only success restores the base.
    std::string base = c.pointer;
    for (const auto& [key, value] : j.items()) {
        c.pointer = base + "/" + key;
        bool ok = true;
        if (key == "time") {
            ok = FieldCodec<float>::Read(value, v.time, c);
        } else if (key == "count") {
            ok = FieldCodec<FloatRange>::Read(value, v.count, c);
        } else if (key == "cycles") {
            ok = FieldCodec<int>::Read(value, v.cycles, c);
        } else if (key == "interval") {
            ok = FieldCodec<float>::Read(value, v.interval, c);
        } else {
            c.Fail("unknown key (expected time, count, cycles, interval)");
            ok = false;
        }
        if (!ok) return false;
    }
    c.pointer = base;
    return true;
}

}  // namespace eng
