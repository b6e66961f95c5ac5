#include <gtest/gtest.h>

#include "core/data/CardPartTable.h"

namespace jiffy {
namespace {

// Ids read from elsewhere (a leaderboard row, an old save) show as themselves only when a part has
// them; anything else shows the default, never what the previous row showed.
TEST(CardPartTableTest, UnknownIdsShowTheDefault) {
    const std::vector<CardPart> parts = {{1, "a", CardPartSource::Start}, {4, "b", CardPartSource::Prize}};
    const struct { int32_t id, shown; } cases[] = {{4, 4}, {1, 1}, {0, 1}, {2, 1}, {-3, 1}, {1000, 1}};
    for (const auto& c : cases) EXPECT_EQ(CardPartTable::KnownOrDefault(parts, c.id), c.shown) << c.id;
    EXPECT_EQ(CardPartTable::StartIds(parts), std::vector<int32_t>{1});
}

// Names made from ids read 0 as the default id, as the card's text rules ask.
TEST(CardPartTableTest, NamesReadZeroAsTheDefault) {
    EXPECT_EQ(CardPartTable::IconSpriteName(0), "icon_1");
    EXPECT_EQ(CardPartTable::IconSpriteName(42), "icon_42");
    EXPECT_EQ(CardPartTable::FirstWordKey(0), "card.first.001");
    EXPECT_EQ(CardPartTable::SecondWordKey(300), "card.second.300");
}

}  // namespace
}  // namespace jiffy
