#pragma once
// The small value types a particle system is authored with, and how content writes them:
//   range     3 or [1, 4]                      a number, or uniform between two
//   colours   "#ffcc00" or ["#ffcc00", "#ff6600"]   a colour, or mixed between two at random
//   gradient  [[0, "#ffffff"], [1, "#ffffff00"]]    colour keys over a particle's life
//   burst     {"time": 0, "count": [8, 12], "cycles": 1, "interval": 0.2}
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace eng {

struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& r) const { return min == max ? min : r.Range(min, max); }
};

struct ColorRange {
    glm::vec4 a{1}, b{1};
    ColorRange() = default;
    ColorRange(const glm::vec4& c) : a(c), b(c) {}
    ColorRange(const glm::vec4& x, const glm::vec4& y) : a(x), b(y) {}
    glm::vec4 Pick(Random& r) const { return a == b ? a : glm::mix(a, b, r.Value()); }
};

class Gradient {
public:
    struct Key {
        float time;
        glm::vec4 color;
    };
    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    // White when there are no keys; held beyond the first and last key.
    glm::vec4 Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the system
    FloatRange count{1};
    int cycles = 1;  // repeats within one cycle of the system; 0 repeats for as long as it runs
    float interval = 0.1f;
};

template <>
struct FieldCodec<FloatRange> {
    static bool Read(const Json& j, FloatRange& v, FieldContext& c);
};
template <>
struct FieldCodec<ColorRange> {
    static bool Read(const Json& j, ColorRange& v, FieldContext& c);
};
template <>
struct FieldCodec<Gradient> {
    static bool Read(const Json& j, Gradient& v, FieldContext& c);
};
template <>
struct FieldCodec<ParticleBurst> {
    static bool Read(const Json& j, ParticleBurst& v, FieldContext& c);
};

}  // namespace eng
