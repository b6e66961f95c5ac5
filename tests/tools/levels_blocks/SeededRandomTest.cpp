// The level tools' generator: the committed stages were dealt from its sequence, so the sequence itself
// must never change, and its draws stay inside their ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "SeededRandom.h"

namespace jiffy::levels {
namespace {

TEST(SeededRandom, KeepsItsSequence) {
    SeededRandom zero(0);
    EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(zero.Next(), 0x6E789E6AA1B965F4ull);
    SeededRandom other(42);
    EXPECT_EQ(other.Next(), 0xBDD732262FEB6E95ull);
}

TEST(SeededRandom, DrawsStayInRange) {
    SeededRandom random(7);
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(-3), 0);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int x = random.Below(5);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 5);
        ++seen[static_cast<size_t>(x)];
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
    EXPECT_FALSE(random.Chance(0));
    EXPECT_TRUE(random.Chance(100));

    std::vector<int> v(9);
    std::iota(v.begin(), v.end(), 0);
    random.Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

}  // namespace
}  // namespace jiffy::levels
