#pragma once
// Which object layers collide with which, for both physics worlds. Symmetric; every pair collides
// until told otherwise. Layers outside 0..31 are treated as layer 0.
#include <array>
#include <cstdint>

namespace eng {

// Whether a ray, cast or overlap test reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class CollisionMatrix {
public:
    static constexpr int kLayers = 32;
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    CollisionMatrix() { rows_.fill(kAllLayers); }

    void SetIgnore(int a, int b, bool ignore) {
        a = Clamp(a);
        b = Clamp(b);
        if (ignore) {
            rows_[a] &= ~Bit(b);
            rows_[b] &= ~Bit(a);
        } else {
            rows_[a] |= Bit(b);
            rows_[b] |= Bit(a);
        }
    }
    bool Collides(int a, int b) const { return (rows_[Clamp(a)] & Bit(b)) != 0; }
    // The layers that `layer` collides with, as a mask.
    uint32_t Row(int layer) const { return rows_[Clamp(layer)]; }

    static uint32_t Bit(int layer) { return 1u << Clamp(layer); }
    static int Clamp(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }

private:
    std::array<uint32_t, kLayers> rows_;
};

}  // namespace eng
