/*
 * Deals puzzles from a seed, solves each and picks a run of stages along a difficulty ramp.
 * ChooseStages drives it: lessons pass through Measure and Unfit first and enter their identities
 * in a set, then each fresh Deal is checked against that set before the solver runs. The surviving
 * pool is sorted and walked once upwards, so the generated picks never fall in difficulty.
 */
#include "StageChooser.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "PuzzleIdentity.h"
#include "StagePace.h"

namespace jiffy::sortlevels {

// Entries that find no room are dropped, so a shape keeps its colours whole only while colours *
// perColour is at most containers * kContainerCapacity.
std::vector<std::vector<int>> Deal(const DealShape& shape, SeededRandom& random) {
    std::vector<int> entries;
    for (int c = 1; c <= shape.colours; ++c)
        for (int k = 0; k < shape.perColour; ++k) entries.push_back(c);
    random.Shuffle(entries);
    std::vector<std::vector<int>> columns(shape.containers);
    size_t next = 0;
    for (int v : entries) {
        if (shape.loose) {
            std::vector<int> room;
            for (int i = 0; i < shape.containers; ++i)
                if (static_cast<int>(columns[i].size()) < kContainerCapacity) room.push_back(i);
            if (room.empty()) break;
            columns[room[random.Below(static_cast<int>(room.size()))]].push_back(v);
        } else {
            while (next < columns.size() && columns[next].size() == kContainerCapacity) ++next;
            if (next == columns.size()) break;
            columns[next].push_back(v);
        }
    }
    // Packed dealing leaves its unused columns at the end; this shuffle puts them anywhere.
    random.Shuffle(columns);
    return columns;
}

std::string Unfit(SortKind kind, const SortBoard& board, const SortAnalysis& a) {
    if (board.IsSolved()) return "solved at the start";
    // Tested before solvable, because a search that stopped early proves nothing about a missing
    // solution. Measure also clears complete for columns that form no board.
    if (!a.complete) return "too many positions to explore";
    if (!a.solvable) return "cannot be solved";
    if (!board.HasMove(kind)) return "no pour at the start";
    return {};
}

double Difficulty(const SortAnalysis& a, int colours) {
    // With shortest 10, 3 colours, a losing share of 0.25 and 7 dead ends this gives 10 + 6 + 15 +
    // 3 = 34. The added 1 keeps the logarithm at zero when there are no dead ends.
    return a.shortest + 2.0 * colours + 60.0 * a.LosingShare() + std::log2(1.0 + double(a.deadEnds));
}

Candidate Measure(SortKind kind, const std::vector<std::vector<int>>& columns, int64_t stateLimit) {
    Candidate c;
    c.columns = columns;
    c.identity = PuzzleIdentity(columns);
    SortBoard board;
    std::string error;
    if (!SortBoard::FromColumns(columns, board, error)) {
        c.analysis.complete = false;
        return c;
    }
    SortSolver solver(kind, stateLimit);
    c.analysis = solver.Analyse(board);
    if (!c.analysis.solvable) return c;
    // Of the shortest solutions, the one with the fewest presses: the cursor stays on each target.
    int cursor = 0;
    SortBoard at = board;
    for (int d = c.analysis.shortest; d > 0; --d) {
        Pour best{};
        int bestPresses = 1 << 30;
        for (const Pour& p : at.Moves(kind)) {
            // Only a pour that brings the board one step nearer to solved stays on a shortest
            // route. Presses are compared pour by pour from where the last one left the cursor,
            // and the first of equals wins.
            if (solver.DistanceToSolved(at.Poured(p.from, p.to)) != d - 1) continue;
            int presses = StagePace::PressesFor(kind, at, p, cursor);
            if (presses < bestPresses) {
                bestPresses = presses;
                best = p;
            }
        }
        c.solution.push_back(best);
        at = at.Poured(best.from, best.to);
        cursor = best.to;
    }
    c.difficulty = Difficulty(c.analysis, board.ColourCount());
    return c;
}

std::vector<Candidate> ChooseStages(const ChooserPlan& plan,
                                    const std::vector<std::vector<std::vector<int>>>& lessons,
                                    std::string& error) {
    std::vector<Candidate> out;
    std::set<uint64_t> seen;
    for (size_t i = 0; i < lessons.size(); ++i) {
        Candidate c = Measure(plan.kind, lessons[i], plan.stateLimit);
        SortBoard board;
        SortBoard::FromColumns(lessons[i], board, error);
        std::string why = Unfit(plan.kind, board, c.analysis);
        // The identity is inserted only when the lesson is fit, so an empty reason in here means a
        // repeat.
        if (!why.empty() || !seen.insert(c.identity).second) {
            error = "teaching stage " + std::to_string(i + 1) + ": " + (why.empty() ? "a repeat" : why);
            return {};
        }
        out.push_back(c);
    }

    std::vector<Candidate> pool;
    SeededRandom random(plan.seed);
    for (const DealShape& shape : plan.shapes)
        for (int t = 0; t < plan.tries; ++t) {
            auto columns = Deal(shape, random);
            uint64_t id = PuzzleIdentity(columns);
            if (seen.count(id)) continue;
            Candidate c = Measure(plan.kind, columns, plan.stateLimit);
            SortBoard board;
            SortBoard::FromColumns(columns, board, error);
            if (!Unfit(plan.kind, board, c.analysis).empty()) continue;
            seen.insert(id);
            pool.push_back(std::move(c));
        }
    const int wanted = plan.stages - static_cast<int>(lessons.size());
    if (static_cast<int>(pool.size()) < wanted) {
        error =
            "only " + std::to_string(pool.size()) + " fit puzzles for " + std::to_string(wanted) + " stages";
        return {};
    }
    // Stable, so puzzles of equal difficulty keep their dealing order and a seed keeps giving the
    // same choice.
    std::stable_sort(pool.begin(), pool.end(),
                     [](const Candidate& a, const Candidate& b) { return a.difficulty < b.difficulty; });
    // Evenly spaced targets from the lessons' mean difficulty to the hardest puzzle dealt; each target
    // takes the nearest unused puzzle at or above the last one taken, leaving room for those still to come.
    double floor = 0.0;
    for (const Candidate& c : out) floor += c.difficulty / double(out.size());
    auto first = std::lower_bound(pool.begin(), pool.end(), floor,
                                  [](const Candidate& c, double d) { return c.difficulty < d; });
    size_t lo = static_cast<size_t>(first - pool.begin());
    // With 100 puzzles, 80 wanted and lo at 50, only 50 remain, so lo drops to 20 and some picks
    // may be easier than the lessons' mean.
    if (pool.size() - lo < static_cast<size_t>(wanted)) lo = pool.size() - wanted;
    const double dLo = pool[lo].difficulty;
    const double dHi = pool.back().difficulty;
    size_t at = lo;
    for (int k = 0; k < wanted; ++k) {
        double target = wanted == 1 ? dHi : dLo + (dHi - dLo) * k / double(wanted - 1);
        // With 10 puzzles and 3 wanted, the first pick may go no further than index 7, which
        // leaves 8 and 9. As at starts no higher than this and moves one past each pick, it never
        // overtakes last.
        size_t last = pool.size() - static_cast<size_t>(wanted - k);  // leave one for every later stage
        size_t pick = at;
        // Sorted difficulties approach the target and then move away, so stopping at the first
        // worse neighbour finds the nearest. On a tie it moves on to the later puzzle.
        while (pick < last &&
               std::abs(pool[pick + 1].difficulty - target) <= std::abs(pool[pick].difficulty - target))
            ++pick;
        out.push_back(pool[pick]);
        at = pick + 1;
    }
    return out;
}

}  // namespace jiffy::sortlevels
