// The cursor rules of the main menu grid and the stage grid, and which draw prizes count as new: the
// rules players meet most often, checked as tables of moves.
#include <gtest/gtest.h>

#include <set>

#include "core/data/DailyDrawPrizeTable.h"
#include "save/data/SaveData.h"
#include "ui/screens/DrawPrizeCandidates.h"
#include "ui/screens/MainMenuGridView.h"
#include "ui/screens/StageGridCursor.h"

namespace jiffy {
namespace {

using Features = std::array<bool, 4>;
constexpr Features kAllLocked{false, false, false, false};
constexpr Features kAllOpen{true, true, true, true};

TEST(MainMenuWalk, SkipsLockedItemsAndTheSecondCellOfWideItems) {
    struct Case {
        const char* what;
        glm::ivec2 from;
        int dx, dy;
        Features features;
        glm::ivec2 to;
        bool sounds;
    };
    const Case cases[] = {
        {"right over the play item's second cell wraps home, silently",
         {0, 0},
         1,
         0,
         kAllLocked,
         {0, 0},
         false},
        {"down from the play item's second cell skips the locked draw",
         {1, 0},
         0,
         1,
         kAllLocked,
         {1, 2},
         true},
        {"up from the top wraps to the bottom row", {0, 0}, 0, -1, kAllLocked, {0, 2}, true},
        {"down over two locked rows... lands on collection", {0, 0}, 0, 1, kAllLocked, {0, 2}, true},
        {"with records open, left from collection wraps to options' second cell",
         {0, 2},
         -1,
         0,
         kAllOpen,
         {2, 2},
         true},
        {"with records locked, moves wrap inside two columns",
         {1, 2},
         1,
         0,
         Features{true, true, true, false},
         {0, 2},
         true},
        {"vertical wins over horizontal", {0, 1}, 1, 1, kAllOpen, {0, 2}, true},
        {"runs open: right from play lands on runs",
         {0, 0},
         1,
         0,
         Features{true, false, false, true},
         {2, 0},
         true},
    };
    for (const Case& c : cases) {
        const MainMenuGridView::Step s = MainMenuGridView::Walk(c.from, c.dx, c.dy, c.features);
        EXPECT_EQ(s.cell, c.to) << c.what;
        EXPECT_EQ(s.sounds, c.sounds) << c.what;
    }
}

TEST(MainMenuWalk, NeverRestsOnALockedItem) {
    // From every cell, in every direction and for every set of features, the walk ends on an open item.
    for (int mask = 0; mask < 16; ++mask) {
        const Features f{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const glm::ivec2 from{x, y};
                if (MainMenuGridView::IsLocked(MainMenuGridView::ItemAt(from), f)) continue;
                for (glm::ivec2 d : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const glm::ivec2 to = MainMenuGridView::Walk(from, d.x, d.y, f).cell;
                    EXPECT_FALSE(MainMenuGridView::IsLocked(MainMenuGridView::ItemAt(to), f))
                        << "mask " << mask << " from " << x << "," << y;
                }
            }
    }
}

// A world of `count` stages, ten to a row, whose first `open` stages are open.
StageGridCursor Grid(int count, int open, int reachable = -1) {
    StageGridCursor c;
    c.count = count;
    c.reachable = reachable < 0 ? count : reachable;
    c.columns = 10;
    c.isOpen = [open](int slot) { return slot < open; };
    return c;
}

TEST(StageGridCursor, MovesWrapAndLockedSlotsRefuse) {
    struct Case {
        const char* what;
        StageGridCursor grid;
        int from, dx, dy, to;
    };
    const Case cases[] = {
        {"right along the row", Grid(100, 100), 3, 1, 0, 4},
        {"right from a row's end wraps to its start", Grid(100, 100), 9, 1, 0, 0},
        {"left from a row's start wraps to its end", Grid(100, 100), 10, -1, 0, 19},
        {"the short last row wraps in its own length", Grid(23, 23), 22, 1, 0, 20},
        {"down from the bottom row wraps to the top", Grid(50, 50), 45, 0, 1, 5},
        {"up from the top row onto a short last row lands above it", Grid(23, 23), 5, 0, -1, 15},
        {"a step onto a locked slot is refused", Grid(100, 3), 2, 1, 0, -1},
        {"down onto a locked row is refused", Grid(100, 12), 5, 0, 1, -1},
        {"a page jump onto a locked slot walks back to the nearest open one", Grid(100, 57), 12, 0, 5, 56},
        {"a page jump back from the second page", Grid(100, 100), 63, 0, -5, 13},
        {"while the second page is closed, down from the first page's bottom wraps to its top",
         Grid(100, 40, 50), 43, 0, 1, 3},
        {"a one-slot grid still moves (onto itself)", Grid(1, 1), 0, 1, 0, 0},
        {"stage 1 open and nothing else: every step but onto itself is refused", Grid(100, 1), 0, 0, 1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.grid.Move(c.from, c.dx, c.dy), c.to) << c.what;
}

TEST(StageGridCursor, NoColumnsNoMoves) {
    StageGridCursor c = Grid(10, 10);
    c.columns = 0;
    EXPECT_EQ(c.Move(0, 1, 0), -1);
}

DailyDrawPrize Prize(int id, DrawPrizeKind kind, int item, bool dated = false, int minute = 0) {
    DailyDrawPrize p;
    p.id = id;
    p.kind = static_cast<int>(kind);
    p.itemId = item;
    p.weight = 1;
    p.dated = dated;
    if (dated) p.year = 2026, p.month = 3, p.day = 1, p.hour = 12, p.minute = minute;
    return p;
}

TEST(DrawPrizeCandidates, ReleasedAndNotOwned) {
    DailyDrawPrizeTable table;
    table.items = {Prize(1, DrawPrizeKind::Icon, 7), Prize(2, DrawPrizeKind::Icon, 7),
                   Prize(3, DrawPrizeKind::FirstTitleWord, 7), Prize(4, DrawPrizeKind::Icon, 9, true, 30)};
    SaveData save;
    save.IconIds = {7, 55};  // 55: no prize has it, and it removes nothing
    const LocalDateTime before{2026, 3, 1, 12, 29, 59}, at{2026, 3, 1, 12, 30, 0};
    // Owning icon 7 takes out one of its two prizes only; the first word 7 is another item.
    EXPECT_EQ(DrawPrizeCandidates::BuildCandidates(table, save, before), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(DrawPrizeCandidates::BuildCandidates(table, save, at), (std::vector<int32_t>{1, 2, 3}));

    // Arrivals: none before the release; with no stamp any released dated prize is new; a stamp at or
    // after the release is not.
    EXPECT_FALSE(DrawPrizeCandidates::HasNewArrivals(table, save, before));
    EXPECT_TRUE(DrawPrizeCandidates::HasNewArrivals(table, save, at));
    DrawPrizeCandidates::MarkArrivalsSeen(save, at);
    EXPECT_FALSE(DrawPrizeCandidates::HasNewArrivals(table, save, {2026, 3, 2, 0, 0, 0}));
    save.PrizeNoticeDay = 0, save.PrizeNoticeMonth = 2;  // seen in February
    EXPECT_TRUE(DrawPrizeCandidates::HasNewArrivals(table, save, at));
    // Undated prizes never count as arrivals.
    table.items.pop_back();
    save.PrizeNoticeYear = 0;
    EXPECT_FALSE(DrawPrizeCandidates::HasNewArrivals(table, save, at));
}

}  // namespace
}  // namespace jiffy
