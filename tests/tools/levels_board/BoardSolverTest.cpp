#include <gtest/gtest.h>

#include "BoardSolver.h"
#include "BoardTestLayouts.h"

namespace jiffy::board {
namespace {

using namespace testing;

TEST(BoardSolver, OneWayThrough) {
    const BoardAnalysis a = Analyse(Board(3, {{Add(1)}, {Opp(3)}}));
    EXPECT_TRUE(a.solvable);
    EXPECT_EQ(a.orderCount, 1u);
    EXPECT_EQ(a.solutionCount, 1u);
    EXPECT_EQ(a.shortest, (std::vector<int>{0, 0}));
    EXPECT_EQ(a.shortestPresses, 2);
    EXPECT_DOUBLE_EQ(a.randomClearChance, 1.0);
    EXPECT_DOUBLE_EQ(a.lossShare, 0.0);
    EXPECT_FALSE(a.OrderMatters());
    EXPECT_FALSE(a.weakestFirstLoses);
}

TEST(BoardSolver, NoWayThrough) {
    const BoardAnalysis a = Analyse(Board(2, {{Add(1)}, {Opp(2), Opp(5)}}));
    EXPECT_FALSE(a.solvable);
    EXPECT_EQ(a.solutionCount, 0u);
    EXPECT_EQ(a.orderCount, 2u);
    EXPECT_TRUE(a.shortest.empty());
    EXPECT_DOUBLE_EQ(a.firstMoveLossShare, 1.0);  // the only first move leads on, but to no clear
    EXPECT_DOUBLE_EQ(a.randomClearChance, 0.0);
    EXPECT_TRUE(a.weakestFirstLoses);
    EXPECT_DOUBLE_EQ(Analyse(Board(2, {{Opp(2)}})).firstMoveLossShare, 1.0);
}

// Power 3 before opponents 2 and 5 and a doubling: the weakest first leaves 5 against 5.
//   o2 o5 lose; o2 x2 o5 clears (15); o5 first loses twice; x2 o2 o5 and x2 o5 o2 clear (13).
TEST(BoardSolver, WeakestFirstTrap) {
    const BoardAnalysis a = Analyse(Board(3, {{Opp(2), Opp(5), Mul(2)}}));
    EXPECT_TRUE(a.solvable);
    EXPECT_EQ(a.orderCount, 6u);
    EXPECT_EQ(a.solutionCount, 3u);
    EXPECT_TRUE(a.OrderMatters());
    EXPECT_TRUE(a.weakestFirstLoses);
    EXPECT_DOUBLE_EQ(a.firstMoveLossShare, 1.0 / 3);
    // Positions that can still be cleared: the start (1 of 3 moves loses), after o2 (1 of 2), after x2
    // (0 of 2) and three with one cell left: 2 losing moves of 10.
    EXPECT_DOUBLE_EQ(a.lossShare, 0.2);
    EXPECT_DOUBLE_EQ(a.randomClearChance, 1.0 / 3 * 1.0 / 2 + 1.0 / 3);
    // o2 at once (1 press), x2 one up (2), o5 where the cursor is (1); taking x2 first costs 5 or 4.
    EXPECT_EQ(a.shortest, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(a.shortestPresses, 4);
}

// Later columns decide which orders of an earlier column win: halving after the absorption (13 / 2 = 6)
// leaves too little for the 7, halving before it (5 + 3 = 8) does not.
TEST(BoardSolver, OrderInOneColumnDecidesTheNext) {
    const BoardAnalysis a = Analyse(Board(10, {{Opp(3), Div(2)}, {Opp(7)}}));
    EXPECT_EQ(a.orderCount, 2u);
    EXPECT_EQ(a.solutionCount, 1u);
    EXPECT_EQ(a.shortest, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(a.shortestPresses, 4);  // up and confirm, confirm, confirm
    EXPECT_DOUBLE_EQ(a.firstMoveLossShare, 0.5);
    EXPECT_TRUE(a.weakestFirstLoses);
    EXPECT_DOUBLE_EQ(a.randomClearChance, 0.5);
    EXPECT_DOUBLE_EQ(a.difficulty, 1.0 + 0.25 * 3);
}

TEST(BoardSolver, ShortestSolutionCountsCursorPresses) {
    // Every order clears; the cheapest picks cells where the cursor already stands.
    const BoardAnalysis a = Analyse(Board(1, {{Add(1), Add(2), Add(3), Add(4)}, {Add(1), Add(1)}}));
    EXPECT_EQ(a.solutionCount, 48u);
    EXPECT_EQ(a.shortest, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.shortestPresses, 6);

    const Replay replay = ReplayRows(Board(1, {{Add(1), Add(2), Add(3), Add(4)}}), {3, 0, 1, 0});
    EXPECT_TRUE(replay.valid);
    EXPECT_EQ(replay.state, PlayState::Cleared);
    EXPECT_EQ(replay.presses, 2 + 2 + 2 + 1);  // down once; up once from row 2 of three; up; confirm
    EXPECT_EQ(replay.finalPower, 11);
}

TEST(BoardSolver, ReplayStopsAtABadRow) {
    const BoardLayout layout = Board(2, {{Opp(5), Add(1)}});
    EXPECT_FALSE(ReplayRows(layout, {2}).valid);
    const Replay lost = ReplayRows(layout, {0, 0});
    EXPECT_FALSE(lost.valid);
    EXPECT_EQ(lost.state, PlayState::Failed);
}

}  // namespace
}  // namespace jiffy::board
