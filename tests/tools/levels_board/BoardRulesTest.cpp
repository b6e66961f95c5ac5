/*
 * Plays small hand-built boards to pin down the rules that the solver and the stage checks rest
 * on. A single cell is first met through ChooseAction and Apply; whole visits then go through
 * Take, which also closes up the column, moves the cursor and settles the play state. A
 * BoardPosition carries its power, column and cursor from one Take to the next, so the calls
 * within a test depend on their order. The remaining tests cover arithmetic at the ends of the
 * int32_t range, the problems a layout reports and when two layouts count as the same puzzle.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "BoardPosition.h"
#include "BoardTestLayouts.h"
#include "Power.h"

namespace jiffy::board {
namespace {

using namespace testing;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// One meeting of piece and cell: power is what the piece brings, after is what it has left, which
// is 0 for each loss in the table.
struct VisitCase {
    const char* name;
    int32_t power;
    Cell cell;
    Action action;
    int32_t after;
};

// What meeting a cell does to the piece's power.
TEST(BoardRules, EachOperatorAndOpponentKind) {
    // The action tells apart results that look alike: 4 - 4 and 3 * 0 both leave 0, but the first
    // is a Reduce, which fails at 0, and the second a Take, which goes on. An opponent must be
    // strictly weaker: 4 against 3 gives 7, 4 against 4 loses.
    const VisitCase cases[] = {
        {"add", 3, Add(2), Action::Take, 5},
        {"subtract", 5, Sub(2), Action::Reduce, 3},
        {"subtract to exactly 0 fails", 4, Sub(4), Action::Reduce, 0},
        {"subtract past 0 stops at 0 and fails", 3, Sub(5), Action::Reduce, 0},
        {"multiply", 3, Mul(4), Action::Take, 12},
        {"multiply by 0 goes on", 3, Mul(0), Action::Take, 0},
        {"divide truncates", 7, Div(2), Action::Reduce, 3},
        {"divide 3 by 5 fails", 3, Div(5), Action::Reduce, 0},
        {"weaker opponent A is absorbed", 4, Opp(3, CellKind::OpponentA), Action::Take, 7},
        {"weaker opponent B", 4, Opp(1, CellKind::OpponentB), Action::Take, 5},
        {"weaker opponent C", 9, Opp(8, CellKind::OpponentC), Action::Take, 17},
        {"weaker opponent D", 2, Opp(1, CellKind::OpponentD), Action::Take, 3},
        {"weaker opponent E", 6, Opp(0, CellKind::OpponentE), Action::Take, 6},
        {"weaker opponent F", 5, Opp(4, CellKind::OpponentF), Action::Take, 9},
        {"equal opponent wins", 4, Opp(4, CellKind::OpponentC), Action::Lose, 0},
        {"stronger opponent wins", 4, Opp(9, CellKind::OpponentF), Action::Lose, 0},
        {"absorbing at power 0 is still a loss", 0, Opp(0), Action::Lose, 0},
    };
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Action action = BoardPosition::ChooseAction(c.cell, c.power);
        EXPECT_EQ(action, c.action);
        // Apply is given the action just chosen and the same power, so the two are tested as the
        // pair they form in play.
        EXPECT_EQ(BoardPosition::Apply(c.cell, action, c.power), c.after);
    }
}

// Board puts the player in column 0, and the columns listed here follow it. The extra Add(1)
// column keeps a visit from clearing the board, so a failure can be told from going on:
// multiplying by 0 leaves Choosing there, but Cleared when it is the last cell.
TEST(BoardRules, OutcomesOfWholeVisitsAndTheEnd) {
    // Subtracting or dividing down to 0 fails; multiplying by 0 does not; equal power loses.
    struct Case {
        const char* name;
        BoardLayout layout;
        PlayState state;
        int32_t power;
    } cases[] = {
        {"subtract to 0", Board(3, {{Sub(3)}, {Add(1)}}), PlayState::Failed, 0},
        {"divide to 0", Board(3, {{Div(5)}, {Add(1)}}), PlayState::Failed, 0},
        {"multiply by 0", Board(3, {{Mul(0)}, {Add(1)}}), PlayState::Choosing, 0},
        {"equal opponent", Board(3, {{Opp(3)}, {Add(1)}}), PlayState::Failed, 0},
        {"last cell clears", Board(3, {{Opp(2)}}), PlayState::Cleared, 5},
        {"a cleared board may end at power 0", Board(3, {{Mul(0)}}), PlayState::Cleared, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardPosition position(c.layout);
        const MoveOutcome outcome = position.Take(0);
        EXPECT_EQ(outcome.state, c.state);
        // The state handed back by Take and the one the position keeps must agree.
        EXPECT_EQ(position.State(), c.state);
        EXPECT_EQ(position.Power(), c.power);
    }
}

TEST(BoardRules, PowerSaturatesInPlaceOfOverflowing) {
    // Each result that would leave the int32_t range stops at the nearer end: 100000 * 100000 is
    // 10000000000, far above 2147483647, and gives kMax.
    EXPECT_EQ(SaturatingAdd(kMax - 1, 5), kMax);
    EXPECT_EQ(SaturatingAdd(kMin + 1, -5), kMin);
    EXPECT_EQ(SaturatingMultiply(100000, 100000), kMax);
    EXPECT_EQ(SaturatingMultiply(-100000, 100000), kMin);
    EXPECT_EQ(SaturatingSubtract(kMin, 1), kMin);
    // Negating kMin would give 2147483648, one more than kMax, and a plain int32_t division would
    // be undefined here.
    EXPECT_EQ(SaturatingDivide(kMin, -1), kMax);
    EXPECT_EQ(SaturatingDivide(-7, 2), -3);  // towards zero
    // A divisor of 0 leaves the value as it was; layouts holding such a cell are reported by
    // Problems.
    EXPECT_EQ(SaturatingDivide(9, 0), 9);

    // On the board: a strong piece that multiplies on and on stays the strongest.
    BoardLayout layout = Board(50000, {{Mul(50000)}, {Mul(3)}, {Add(kMax)}, {Opp(kMax - 1)}});
    // 50000 * 50000 is 2500000000, so the first visit already reaches kMax, and the tripling and
    // the addition keep it there. The last opponent is weaker by exactly one, so it is still
    // absorbed.
    BoardPosition position(layout);
    for (int i = 0; i < 3; ++i) {
        position.Take(0);
        EXPECT_EQ(position.Power(), kMax);
    }
    EXPECT_EQ(position.Take(0).state, PlayState::Cleared);
    EXPECT_EQ(position.Power(), kMax);
}

TEST(BoardRules, ColumnsEmptyCellByCellAndRowsCloseUp) {
    BoardLayout layout = Board(10, {{Add(1), Add(2), Add(3)}, {Add(4), Add(5)}});
    // Rows passed to Take count the cells still there, not the original ones. The power runs 10,
    // 12, 15, 16, 21, 25 through this test.
    BoardPosition position(layout);
    EXPECT_EQ(position.Column(), 1);
    EXPECT_EQ(position.CursorRow(), 0);

    // Taking the middle cell: the cell after it becomes row 1 and stays under the cursor.
    MoveOutcome outcome = position.Take(1);
    EXPECT_FALSE(outcome.columnDone);
    EXPECT_EQ(position.RowsLeft(), 2);
    EXPECT_EQ(position.CursorRow(), 1);
    EXPECT_EQ(position.CellAt(1), Add(3));
    EXPECT_EQ(position.Power(), 12);

    // Taking the last row with a cell left clamps the cursor to the new last row.
    position.Take(1);
    EXPECT_EQ(position.CursorRow(), 0);
    EXPECT_EQ(position.CellAt(0), Add(1));

    // Taking the last cell of a column moves on to row 0 of the next one.
    outcome = position.Take(0);
    EXPECT_TRUE(outcome.columnDone);
    EXPECT_EQ(position.Column(), 2);
    EXPECT_EQ(position.CursorRow(), 0);
    EXPECT_EQ(position.RowsLeft(), 2);
    position.Take(1);
    EXPECT_EQ(position.Take(0).state, PlayState::Cleared);
    EXPECT_EQ(position.Power(), 25);
}

// CursorMoves gives a signed count of presses, positive for up and negative for down. In five
// rows, row 3 is three up or two down from row 0, so the answer is -2.
TEST(BoardRules, CursorTakesTheShorterWayRoundAndWraps) {
    BoardLayout five = Board(10, {{Add(1), Add(1), Add(1), Add(1), Add(1)}});
    BoardLayout three = Board(10, {{Add(1), Add(1), Add(1)}});
    BoardPosition fiveRows(five);
    BoardPosition threeRows(three);
    EXPECT_EQ(fiveRows.CursorMoves(0), 0);
    EXPECT_EQ(fiveRows.CursorMoves(2), 2);
    EXPECT_EQ(fiveRows.CursorMoves(3), -2);
    EXPECT_EQ(fiveRows.CursorMoves(4), -1);   // down from row 0 wraps to the last row
    EXPECT_EQ(threeRows.CursorMoves(2), -1);  // rows 3 and 4 hold nothing and are skipped
    threeRows.Take(2);
    EXPECT_EQ(threeRows.CursorRow(), 1);
    // With two rows left both ways cost one press, and the tie goes up.
    EXPECT_EQ(threeRows.CursorMoves(0), 1);  // up from the last row wraps to row 0
}

TEST(BoardRules, LayoutsThatCannotShip) {
    struct Case {
        const char* name;
        BoardLayout layout;
        const char* problem;
    } cases[] = {
        {"two cells in column 0",
         [] {
             // A second cell in column 0 cannot be written through Board's arguments, so the
             // finished layout is altered; the next case replaces the player in the same way.
             BoardLayout l = Board(3, {{Add(1)}});
             l.columns[0].push_back(Add(1));
             return l;
         }(),
         "column 0 holds 2 cells"},
        {"no player first",
         [] {
             BoardLayout l = Board(3, {{Add(1)}});
             l.columns[0][0] = Add(1);
             return l;
         }(),
         "not the player"},
        {"player without power", Board(0, {{Add(1)}}), "without power"},
        {"empty column", Board(3, {{Add(1)}, {}, {Add(1)}}), "column 2 is empty"},
        {"nothing to visit", Board(3, {}), "nothing to visit"},
        {"division by 0", Board(3, {{Add(1), Div(0)}}), "column 1, row 1 divides by 0"},
        {"second player", Board(3, {{Add(1), Cell{CellKind::Player, 2}}}), "second player"},
        {"six cells", Board(3, {{Add(1), Add(1), Add(1), Add(1), Add(1), Add(1)}}), "more than 5"},
        {"negative value", Board(3, {{Sub(-2)}}), "negative"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problems = c.layout.Problems();
        std::string all;
        // A layout can report several problems, so they are joined and the expected text may be in
        // any of them. Columns and rows in the messages count from 0, with the player's column as
        // 0.
        for (const auto& problem : problems) all += problem + "; ";
        EXPECT_NE(all.find(c.problem), std::string::npos) << all;
    }
    // Multiplying by 0 is allowed, unlike dividing by it.
    EXPECT_TRUE(Board(3, {{Add(1), Div(2), Opp(1)}, {Mul(0)}}).Problems().empty());
}

// Row order within a column and the opponent's kind do not change the key. The order of columns,
// the operator and the starting power do, and each is varied alone below.
TEST(BoardRules, SamePuzzleUpToOrderAndOpponentKind) {
    const BoardLayout a = Board(3, {{Opp(2, CellKind::OpponentA), Mul(2)}, {Opp(5, CellKind::OpponentB)}});
    const BoardLayout b = Board(3, {{Mul(2), Opp(2, CellKind::OpponentF)}, {Opp(5, CellKind::OpponentC)}});
    EXPECT_EQ(a.CanonicalKey(), b.CanonicalKey());
    EXPECT_NE(a.CanonicalKey(), Board(3, {{Opp(5), Mul(2)}, {Opp(2)}}).CanonicalKey());  // columns swapped
    EXPECT_NE(a.CanonicalKey(), Board(3, {{Opp(2), Add(2)}, {Opp(5)}}).CanonicalKey());
    EXPECT_NE(a.CanonicalKey(), Board(4, {{Opp(2), Mul(2)}, {Opp(5)}}).CanonicalKey());
}

}  // namespace
}  // namespace jiffy::board
