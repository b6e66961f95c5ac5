#pragma once
// A keyframed curve with Hermite tangents, as authored in content ("keys": [[t, v, in, out], ...]).
#include <vector>

namespace eng {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // Clamped outside the keys; 0 for an empty curve.
    float Evaluate(float t) const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace eng
