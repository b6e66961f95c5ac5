#include <gtest/gtest.h>

#include "SortSolver.h"
#include "StagePace.h"

namespace jiffy::sortlevels {
namespace {

SortBoard Make(const std::vector<std::vector<int>>& columns) {
    SortBoard b;
    std::string error;
    EXPECT_TRUE(SortBoard::FromColumns(columns, b, error)) << error;
    return b;
}

SortBoard Replay(SortKind kind, SortBoard b, const std::vector<Pour>& pours) {
    for (const Pour& p : pours) {
        EXPECT_TRUE(b.CanPour(kind, p.from, p.to)) << p.from << " to " << p.to;
        b = b.Poured(p.from, p.to);
    }
    return b;
}

TEST(SortSolver, FindsTheShortestSolutionOfSmallPuzzles) {
    struct Case {
        SortKind kind;
        std::vector<std::vector<int>> columns;
        int shortest;
    };
    const Case cases[] = {
        {SortKind::Amounts, {{1, 1, 1, 2}, {2, 2, 2}}, 1},
        // Either band must first go into the empty jar, then red onto red, then one blue onto the other.
        {SortKind::Amounts, {{1, 2}, {2, 1}, {}}, 3},
        {SortKind::Units, {{1, 2}, {2}, {1}}, 2},
        {SortKind::Units, {{1, 1, 1, 2}, {2, 2, 2}}, 1},
    };
    for (const Case& c : cases) {
        SortBoard start = Make(c.columns);
        SortSolver solver(c.kind);
        SortAnalysis a = solver.Analyse(start);
        ASSERT_TRUE(a.complete && a.solvable);
        EXPECT_EQ(a.shortest, c.shortest);
        auto pours = solver.Solution(start);
        EXPECT_EQ(static_cast<int>(pours.size()), c.shortest);
        EXPECT_TRUE(Replay(c.kind, start, pours).IsSolved());
    }
}

TEST(SortSolver, KnowsWhenNothingCanBeDone) {
    // Five reds can never share one jar.
    SortSolver amounts(SortKind::Amounts);
    SortAnalysis a = amounts.Analyse(Make({{1, 1, 1, 2}, {1, 1, 2, 2}, {}}));
    EXPECT_TRUE(a.complete);
    EXPECT_FALSE(a.solvable);
    EXPECT_EQ(a.deadEnds, a.states);
    // No pour at all from the start: one position, a dead end without a move.
    a = amounts.Analyse(Make({{2, 1}, {1, 2}}));
    EXPECT_EQ(a.states, 1);
    EXPECT_EQ(a.noMove, 1);
    // Two full columns swap nothing either way, whatever the rules.
    SortSolver units(SortKind::Units);
    EXPECT_FALSE(units.Analyse(Make({{2, 1, 1, 1}, {1, 2, 2, 2}})).solvable);
}

TEST(SortSolver, CountsPoursThatThrowTheWinAway) {
    // Only two first pours, both into the empty jar. The red from the mixed jar leaves two blue tops that
    // cannot take each other and nothing to pour: lost at once. The blue pair wins in five.
    SortBoard start = Make({{}, {1, 1, 2, 2}, {2, 1, 2, 1}});
    SortSolver solver(SortKind::Amounts);
    SortAnalysis a = solver.Analyse(start);
    ASSERT_TRUE(a.solvable);
    EXPECT_EQ(a.shortest, 5);
    EXPECT_EQ(start.Moves(SortKind::Amounts), (std::vector<Pour>{{1, 0}, {2, 0}}));
    SortBoard lost = start.Poured(2, 0);
    EXPECT_FALSE(lost.HasMove(SortKind::Amounts));
    EXPECT_EQ(solver.DistanceToSolved(lost), -1);
    EXPECT_EQ(solver.DistanceToSolved(start.Poured(1, 0)), 4);
    EXPECT_GE(a.deadEnds, 1);
    EXPECT_GE(a.noMove, 1);
    EXPECT_GE(a.losingMoves, 1);
    EXPECT_GT(a.LosingShare(), 0.0);
    EXPECT_EQ(solver.Solution(start).front(), (Pour{1, 0}));
}

TEST(SortSolver, StopsAtTheStateLimit) {
    SortSolver solver(SortKind::Units, 50);
    SortAnalysis a = solver.Analyse(Make({{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}, {}}));
    EXPECT_FALSE(a.complete);
}

TEST(StagePace, CursorSkipsWhatCannotBeChosen) {
    const std::vector<bool> s = {true, false, true, true, false};
    EXPECT_EQ(StagePace::Steps(s, 0, 2), 1);   // 1 is skipped
    EXPECT_EQ(StagePace::Steps(s, 0, 3), -1);  // left wraps round to 3
    EXPECT_EQ(StagePace::Steps(s, 2, 2), 0);
    EXPECT_EQ(StagePace::EffectiveCursor(s, 4), 0);  // an unselectable cursor jumps right, wrapping
    EXPECT_EQ(StagePace::Steps(s, 1, 2), 0);
}

TEST(StagePace, PlaysAtHumanPaceWithinThreeMedals) {
    SortBoard start = Make({{1, 2}, {2, 1}, {}});
    SortSolver solver(SortKind::Amounts);
    solver.Analyse(start);
    auto pours = solver.Solution(start);
    PacedSolution paced = StagePace::Play(SortKind::Amounts, start, pours);
    // Three pours of one band each: tilt, pour and untilt take 2 s apiece, plus presses.
    EXPECT_GT(paced.clockSeconds, 6.0);
    EXPECT_GE(paced.presses, 6);
    MedalThresholds t = StagePace::Thresholds(paced.clockSeconds, static_cast<int>(pours.size()));
    EXPECT_LE(paced.clockSeconds + 3 * StagePace::kThinkPerPour, t.three);
    EXPECT_LT(t.three, t.two);
    EXPECT_LT(t.two, t.one);
    EXPECT_NE(paced.script.find("press Return"), std::string::npos);
}

}  // namespace
}  // namespace jiffy::sortlevels
