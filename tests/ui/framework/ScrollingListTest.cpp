// The one scrolling list: moves, wraps, clamps on short, empty and shrunken lists, and a scroll bar
// whose every step is a first row that can be reached.
#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/World.h"
#include "ui/framework/ScrollingList.h"
#include "ui/framework/UiPressRelay.h"

namespace jiffy {
namespace {

// Drives ScrollingList through two tables and a scroll bar and checks the position it ends in. A
// position is the cursor's row within the window, its column, and the list row shown first, so the
// selected entry is (top + row) * columns + column. The table tests set a count, then a position,
// then act with a Move or a new count and read the getters. The bar tests turn a bar value into a
// first row, by ScrollTo and then through a bound eng::Scrollbar.
struct Pos {
    int row, column, top;
};

// Here rows is the height of the window, not of the list, and a negative dy goes up. Ten entries
// in seven rows have 10 - 7 = 3 as their last top, so the end is row 6 with top 3, entry 9. A list
// that fits its window stops at top and bottom; one that scrolls wraps.
struct MoveCase {
    const char* what;
    int columns, rows, count;
    Pos from;
    int dx, dy;
    Pos to;
    bool moved;
};

class ScrollingListMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ScrollingListMoves, EndsUpWhereTheListsRulesSay) {
    const MoveCase& c = GetParam();
    ScrollingList list(c.columns, c.rows);
    list.SetCount(c.count);
    list.SetPosition(c.from.row, c.from.column, c.from.top);
    EXPECT_EQ(list.Move(c.dx, c.dy), c.moved) << c.what;
    EXPECT_EQ(list.CursorRow(), c.to.row) << c.what;
    EXPECT_EQ(list.CursorColumn(), c.to.column) << c.what;
    EXPECT_EQ(list.Top(), c.to.top) << c.what;
    if (c.count > 0) {
        EXPECT_LT(list.Selected(), c.count) << c.what;
    }
}

// Seven-row lists (one column), the three-by-three grid and the six-row word lists.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollingListMoves,
    ::testing::Values(
        MoveCase{"short list stops at its first entry", 1, 7, 5, {0, 0, 0}, 0, -1, {0, 0, 0}, false},
        MoveCase{"short list stops at its last entry", 1, 7, 5, {4, 0, 0}, 0, 1, {4, 0, 0}, false},
        MoveCase{"ten entries: down from row 6 scrolls", 1, 7, 10, {6, 0, 0}, 0, 1, {6, 0, 1}, true},
        MoveCase{
            "ten entries: down at the end wraps to the start", 1, 7, 10, {6, 0, 3}, 0, 1, {0, 0, 0}, true},
        MoveCase{
            "ten entries: up at the start wraps to the end", 1, 7, 10, {0, 0, 0}, 0, -1, {6, 0, 3}, true},
        MoveCase{
            "up on row 0 with a scrolled list scrolls back", 1, 7, 10, {0, 0, 2}, 0, -1, {0, 0, 1}, true},
        MoveCase{"empty list never moves", 1, 7, 0, {0, 0, 0}, 0, 1, {0, 0, 0}, false},
        MoveCase{"grid: right wraps inside the row", 3, 3, 9, {0, 2, 0}, 1, 0, {0, 0, 0}, true},
        MoveCase{"grid of 7: down into the short row takes its last cell",
                 3,
                 3,
                 7,
                 {1, 2, 0},
                 0,
                 1,
                 {2, 0, 0},
                 true},
        MoveCase{"grid of 9: up at the top does not wrap", 3, 3, 9, {0, 1, 0}, 0, -1, {0, 1, 0}, false},
        MoveCase{"grid of 9: up with a side step still moves the column",
                 3,
                 3,
                 9,
                 {0, 1, 0},
                 1,
                 -1,
                 {0, 2, 0},
                 true},
        MoveCase{
            "grid of 11: up at the top wraps to the last entry", 3, 3, 11, {0, 0, 0}, 0, -1, {2, 1, 1}, true},
        MoveCase{"grid of 11: down at the last row wraps to the first",
                 3,
                 3,
                 11,
                 {2, 1, 1},
                 0,
                 1,
                 {0, 0, 0},
                 true},
        MoveCase{"words of 8: down at the end wraps", 1, 6, 8, {5, 0, 2}, 0, 1, {0, 0, 0}, true},
        MoveCase{"words of 6: down at the end stays", 1, 6, 6, {5, 0, 0}, 0, 1, {5, 0, 0}, false}));

struct ClampCase {
    const char* what;
    int columns, rows;
    Pos from;
    int count;
    Pos to;
    int selected;
};

class ScrollingListClamps : public ::testing::TestWithParam<ClampCase> {};

// A remembered position is brought inside a list that has become shorter, or empty, before it is read.
TEST_P(ScrollingListClamps, CursorNeverStandsPastTheEnd) {
    const ClampCase& c = GetParam();
    ScrollingList list(c.columns, c.rows);
    // A hundred entries make each start in the table a real position: top 40 with row 6 is entry
    // 46. The correction must then come from the second SetCount, as nothing else touches the
    // position in between.
    list.SetCount(100);
    list.SetPosition(c.from.row, c.from.column, c.from.top);
    list.SetCount(c.count);
    EXPECT_EQ(list.CursorRow(), c.to.row) << c.what;
    EXPECT_EQ(list.CursorColumn(), c.to.column) << c.what;
    EXPECT_EQ(list.Top(), c.to.top) << c.what;
    EXPECT_EQ(list.Selected(), c.selected) << c.what;
}

// Ten entries in seven rows allow a top of at most 3, so 40 becomes 3 and row 6 is entry 9. In
// three columns they fill four rows, the last holding entry 9 alone: top becomes 4 - 3 = 1 and
// column 2 falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollingListClamps,
    ::testing::Values(ClampCase{"shrunk to empty", 1, 7, {5, 0, 40}, 0, {0, 0, 0}, -1},
                      ClampCase{"shrunk below the window", 1, 7, {6, 0, 40}, 3, {2, 0, 0}, 2},
                      ClampCase{"shrunk but still scrolling", 1, 7, {6, 0, 40}, 10, {6, 0, 3}, 9},
                      ClampCase{"grid shrunk into a short row", 3, 3, {2, 2, 20}, 10, {2, 0, 1}, 9},
                      ClampCase{"words shrunk to one", 1, 6, {4, 0, 9}, 1, {0, 0, 0}, 0}));

// Every first row is one step of the bar, and every step of the bar leads back to its first row.
TEST(ScrollingListBar, EveryPositionIsOneStepAndReachable) {
    // Each count exceeds the seven visible rows, which gives 2, 4 and 19 first rows and keeps
    // positions - 1 from being zero in the division below.
    for (int count : {8, 10, 25}) {
        ScrollingList list(1, 7);
        list.SetCount(count);
        const int positions = count - 7 + 1;
        EXPECT_EQ(list.ScrollbarSteps(), positions) << count;
        eng::Scrollbar bar;
        bar.numberOfSteps = list.ScrollbarSteps();
        for (int step = 0; step < positions; ++step) {
            bar.SetValue(static_cast<float>(step) / static_cast<float>(positions - 1));
            // The value is read back from the bar, so whatever the bar does to it is tested too.
            // With ten entries, 0, 1/3, 2/3 and 1 must give tops 0 to 3.
            list.ScrollTo(bar.Value());
            EXPECT_EQ(list.Top(), step) << count << " entries, step " << step;
        }
    }
    ScrollingList grid(3, 3);
    grid.SetCount(20);  // seven rows, five first rows
    EXPECT_EQ(grid.ScrollbarSteps(), 5);
    grid.ScrollTo(1.0f);
    EXPECT_EQ(grid.Top(), 4);
    EXPECT_TRUE(grid.CanScrollUp());
    EXPECT_FALSE(grid.CanScrollDown());
}

// Dragging the bar (the bound parts) moves the first row and keeps the cursor's place in the window;
// values the list writes itself are not taken as a drag.
TEST(ScrollingListBar, DragMovesTheWindowOnlyWhilePressed) {
    eng::World world;
    auto& barObject = world.CreateObject("Bar");
    barObject.AddComponent<eng::RectTransform>();
    barObject.AddComponent<eng::Image>();
    auto& bar = barObject.AddComponent<eng::Scrollbar>();
    ScrollingList list(1, 7);
    int scrolled = 0;
    // The test adds no UiPressRelay itself but fetches one from the bar object below, so one must
    // be there once the list is bound.
    list.BindScrollbar(&barObject, [&] { ++scrolled; });
    list.SetCount(12);
    list.SetPosition(3, 0, 0);
    list.SyncScrollbar();
    EXPECT_EQ(bar.numberOfSteps, 6);
    bar.SetValue(1.0f);
    EXPECT_EQ(list.Top(), 0) << "not pressed: ignored";
    EXPECT_EQ(scrolled, 0);

    eng::PointerEventData press{};
    press.button = 1;
    barObject.GetComponent<UiPressRelay>()->OnPointerDown(press);
    // Twelve entries give six steps, spanning tops 0 to 5, so 0.6 * 5 = 3. The cursor stays on
    // window row 3, which moves the selection from entry 3 to entry 6.
    bar.SetValue(0.6f);
    EXPECT_EQ(list.Top(), 3);
    EXPECT_EQ(list.CursorRow(), 3);
    EXPECT_EQ(list.Selected(), 6);
    EXPECT_GT(scrolled, 0);
}

}  // namespace
}  // namespace jiffy
