#pragma once
// The level tools' seeded generator (SplitMix64): its sequence is the same on every platform and standard
// library, so that one seed always remakes the same rooms and stages.
#include <cstdint>
#include <utility>
#include <vector>

namespace jiffy::levels {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n); 0 when n <= 0.
    int Below(int n) {
        if (n <= 0) return 0;
        const uint64_t bound = static_cast<uint64_t>(n);
        const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t x;
        do x = Next();
        while (x >= limit);
        return static_cast<int>(x % bound);
    }
    // True with the given chance in percent.
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Below(static_cast<int>(i))]);
    }

private:
    uint64_t state_;
};

}  // namespace jiffy::levels
