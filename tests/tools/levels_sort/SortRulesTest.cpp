#include <gtest/gtest.h>

#include "PuzzleIdentity.h"
#include "SortBoard.h"

namespace jiffy::sortlevels {
namespace {

SortBoard Make(const std::vector<std::vector<int>>& columns) {
    SortBoard b;
    std::string error;
    EXPECT_TRUE(SortBoard::FromColumns(columns, b, error)) << error;
    return b;
}

TEST(SortRules, TopRunIsEveryTouchingEntryOfTheTopColour) {
    SortBoard b = Make({{2, 1, 1}, {1, 2, 1, 1}, {}, {3}});
    EXPECT_EQ(b.TopColour(0), 1);
    EXPECT_EQ(b.TopRun(0), 2);
    EXPECT_EQ(b.TopRun(1), 2);
    EXPECT_EQ(b.TopColour(2), 0);
    EXPECT_EQ(b.TopRun(2), 0);
    EXPECT_EQ(b.Free(1), 0);
    EXPECT_FALSE(b.IsMonochrome(1));
    EXPECT_TRUE(b.IsMonochrome(2));
}

TEST(SortRules, WhichPoursAreLegal) {
    // 0: one red over two blue (run 1); 1: red with room; 2: empty; 3: blue top; 4: red, full; 5: two red
    // over two blue, so a run of 2 that fits only where two are free.
    SortBoard b = Make({{2, 2, 1}, {1, 1}, {}, {2}, {1, 1, 1, 1}, {2, 2, 1, 1}});
    struct Case {
        int from, to;
        bool amounts, units;
        const char* why;
    };
    const Case cases[] = {
        {0, 1, true, true, "onto the same colour with room"},
        {0, 2, true, true, "onto an empty container"},
        {0, 3, false, true, "onto another colour: only units may"},
        {0, 4, false, false, "no room"},
        {0, 0, false, false, "onto itself"},
        {2, 0, false, false, "from an empty container"},
        {5, 1, true, true, "a run of two where two are free"},
        {5, 0, false, false, "a run of two where one is free"},
        {4, 2, true, true, "a full container into an empty one"},
        {4, 1, false, false, "a run of four onto two"},
        {0, 9, false, false, "past the last container"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.CanPour(SortKind::Amounts, c.from, c.to), c.amounts) << c.why;
        EXPECT_EQ(b.CanPour(SortKind::Units, c.from, c.to), c.units) << c.why;
    }
}

TEST(SortRules, APourMovesTheWholeRunAndNothingElse) {
    SortBoard b = Make({{2, 1, 1}, {1}, {3, 3}});
    EXPECT_EQ(b.Poured(0, 1).Columns(), (std::vector<std::vector<int>>{{2}, {1, 1, 1}, {3, 3}}));
    // Units may land on another colour and stack on it.
    EXPECT_EQ(b.Poured(0, 2).Columns(), (std::vector<std::vector<int>>{{2}, {1}, {3, 3, 1, 1}}));
}

TEST(SortRules, SolvedMeansOneColourEachAndNoColourSplit) {
    struct Case {
        std::vector<std::vector<int>> columns;
        bool solved;
    };
    const Case cases[] = {
        {{{1, 1, 1, 1}, {2, 2, 2, 2}, {}}, true},
        {{{1, 1}, {2}, {}}, true},                // need not be full
        {{{1, 1}, {1, 1}, {2, 2, 2, 2}}, false},  // red split over two jars
        {{{1, 2}, {2, 1}}, false},
        {{{}, {}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Make(c.columns).IsSolved(), c.solved);
}

TEST(SortRules, AStageEndsWhenNoPourIsLeft) {
    // 750 red, 750 red and 1000 blue: the reds do not fit each other and blue has no partner.
    SortBoard stuck = Make({{1, 1, 1}, {1, 1, 1}, {2, 2, 2, 2}});
    EXPECT_FALSE(stuck.HasMove(SortKind::Amounts));
    EXPECT_TRUE(stuck.Moves(SortKind::Amounts).empty());
    // Different tops and no empty jar: stuck by amounts, while units may go on any colour with room.
    SortBoard mixed = Make({{2, 1}, {1, 2}});
    EXPECT_FALSE(mixed.HasMove(SortKind::Amounts));
    EXPECT_EQ(mixed.Moves(SortKind::Units), (std::vector<Pour>{{0, 1}, {1, 0}}));
}

TEST(SortRules, RejectsPuzzlesItCannotHold) {
    SortBoard b;
    std::string error;
    EXPECT_FALSE(SortBoard::FromColumns({{1, 1, 1, 1, 1}}, b, error));
    EXPECT_NE(error.find("more than 4"), std::string::npos);
    EXPECT_FALSE(SortBoard::FromColumns({{0}}, b, error));
    EXPECT_FALSE(SortBoard::FromColumns({{16}}, b, error));
    EXPECT_FALSE(SortBoard::FromColumns(std::vector<std::vector<int>>(17), b, error));
}

TEST(PuzzleIdentity, SameUpToColoursAndOrderOnly) {
    const std::vector<std::vector<int>> base = {{1, 2, 2}, {2, 1}, {1}, {}};
    EXPECT_EQ(PuzzleIdentity(base), PuzzleIdentity({{}, {2}, {2, 1, 1}, {1, 2}}));  // swapped and reordered
    EXPECT_EQ(PuzzleIdentity(base), PuzzleIdentity({{7, 3, 3}, {3, 7}, {7}, {}}));  // other colours
    EXPECT_NE(PuzzleIdentity(base), PuzzleIdentity({{2, 1, 2}, {2, 1}, {1}, {}}));  // another order within
    EXPECT_NE(PuzzleIdentity(base), PuzzleIdentity({{1, 2, 2}, {2, 1}, {1}}));      // one jar fewer
    EXPECT_NE(PuzzleIdentity({{1, 2}, {3, 4}}), PuzzleIdentity({{1, 2}, {2, 1}}));  // colours shared or not
}

}  // namespace
}  // namespace jiffy::sortlevels
