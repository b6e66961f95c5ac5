/*
 * Explores a board depth first and stores each result under the position's key, so a position
 * reached by several orders is worked out once. Solve gathers solutions, the random clear chance
 * and the losing moves; Shortest and WeakestFirstClears recurse in the same way with caches of
 * their own. Analyse shares one Search among them, starting with Solve, whose counters LossShare
 * reads, and asks for a shortest solution only when one exists. ReplayRows searches nothing: it
 * plays the given rows and records what happens.
 */
#include "BoardSolver.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace jiffy::board {
namespace {

constexpr double kDifficultyPerCell = 0.25;

uint64_t SaturatingSum(uint64_t a, uint64_t b) {
    const uint64_t sum = a + b;
    return sum < a ? std::numeric_limits<uint64_t>::max() : sum;
}

// Tests by division before multiplying, because a wrapped product, unlike a wrapped sum, can end
// up larger than its factors. Zero is ruled out first since it cannot be a divisor.
uint64_t SaturatingProduct(uint64_t a, uint64_t b) {
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) return std::numeric_limits<uint64_t>::max();
    return a * b;
}

struct Node {
    uint64_t solutions = 0;
    double clearChance = 0;
};

struct Press {
    int presses = 0;
    int row = -1;  // -1: no solution from here
};

class Search {
public:
    // Solutions and random clear chance from a position that is still being played.
    Node Solve(const BoardPosition& position) {
        const uint64_t key = position.Key();
        if (auto found = nodes_.find(key); found != nodes_.end()) return found->second;
        Node node;
        int losing = 0;
        const int rows = position.RowsLeft();
        for (int row = 0; row < rows; ++row) {
            const Node next = After(position, row);
            if (next.solutions == 0) ++losing;
            node.solutions = SaturatingSum(node.solutions, next.solutions);
            // Each row is equally likely: with two rows, one clearing at once and one failing, the
            // chance is 1.0 / 2 + 0.0 / 2 = 0.5.
            node.clearChance += next.clearChance / rows;
        }
        // Runs once per distinct position, as a repeated one returns from the cache above.
        // Positions already lost are left out, or their moves, all losing, would swell the loss
        // share.
        if (node.solutions > 0) {
            movesFromWinnable_ += rows;
            losingFromWinnable_ += losing;
        }
        nodes_.emplace(key, node);
        return node;
    }

    Node After(const BoardPosition& position, int row) {
        BoardPosition next = position;
        const MoveOutcome outcome = next.Take(row);
        if (outcome.state == PlayState::Cleared) return {1, 1.0};
        if (outcome.state == PlayState::Failed) return {0, 0.0};
        return Solve(next);
    }

    // Fewest presses from a position, with the row to pick first.
    Press Shortest(const BoardPosition& position) {
        // The cursor belongs in this key because the cost of a row depends on where the cursor
        // stands. Solve never looks at the cursor and uses the plain key.
        const uint64_t key = position.KeyWithCursor();
        if (auto found = presses_.find(key); found != presses_.end()) return found->second;
        Press best;
        for (int row = 0; row < position.RowsLeft(); ++row) {
            BoardPosition next = position;
            const int cost = std::abs(position.CursorMoves(row)) + 1;
            const MoveOutcome outcome = next.Take(row);
            int total = 0;
            if (outcome.state == PlayState::Failed) continue;
            if (outcome.state == PlayState::Choosing) {
                const Press rest = Shortest(next);
                if (rest.row < 0) continue;
                total = rest.presses;
            }
            total += cost;
            // The strict comparison keeps the lowest row when several cost the same.
            if (best.row < 0 || total < best.presses) best = {total, row};
        }
        presses_.emplace(key, best);
        return best;
    }

    // Whether the weakest-opponent-first habit can clear the board from here.
    bool WeakestFirstClears(const BoardPosition& position) {
        const uint64_t key = position.Key();
        if (auto found = weakest_.find(key); found != weakest_.end()) return found->second;
        int32_t weakest = std::numeric_limits<int32_t>::max();
        bool anyOpponent = false;
        for (int row = 0; row < position.RowsLeft(); ++row) {
            const Cell& cell = position.CellAt(row);
            // With <= an opponent at the highest int32_t power still sets anyOpponent.
            if (IsOpponent(cell.kind) && cell.power <= weakest) {
                weakest = cell.power;
                anyOpponent = true;
            }
        }
        bool clears = false;
        for (int row = 0; row < position.RowsLeft() && !clears; ++row) {
            const Cell& cell = position.CellAt(row);
            const bool allowed = anyOpponent ? IsOpponent(cell.kind) && cell.power == weakest : true;
            if (!allowed) continue;
            BoardPosition next = position;
            const MoveOutcome outcome = next.Take(row);
            clears = outcome.state == PlayState::Cleared ||
                     (outcome.state == PlayState::Choosing && WeakestFirstClears(next));
        }
        weakest_.emplace(key, clears);
        return clears;
    }

    double LossShare() const {
        return movesFromWinnable_ == 0 ? 0.0 : static_cast<double>(losingFromWinnable_) / movesFromWinnable_;
    }

private:
    std::unordered_map<uint64_t, Node> nodes_;
    std::unordered_map<uint64_t, Press> presses_;
    std::unordered_map<uint64_t, bool> weakest_;
    uint64_t movesFromWinnable_ = 0;
    uint64_t losingFromWinnable_ = 0;
};

}  // namespace

BoardAnalysis Analyse(const BoardLayout& layout) {
    BoardAnalysis analysis;
    // The orders multiply as the factorials of the column sizes, leaving out column 0: later
    // columns of 3 and 2 cells give 3! * 2! = 12.
    analysis.orderCount = 1;
    for (size_t i = 1; i < layout.columns.size(); ++i)
        for (uint64_t k = 2; k <= layout.columns[i].size(); ++k)
            analysis.orderCount = SaturatingProduct(analysis.orderCount, k);

    Search search;
    const BoardPosition start(layout);
    const Node root = search.Solve(start);
    analysis.solvable = root.solutions > 0;
    analysis.solutionCount = root.solutions;
    analysis.randomClearChance = root.clearChance;
    analysis.lossShare = search.LossShare();
    int losingFirst = 0;
    // Solve has already cached these positions, so this starts no new search and leaves the loss
    // counters as they are.
    for (int row = 0; row < start.RowsLeft(); ++row) losingFirst += search.After(start, row).solutions == 0;
    analysis.firstMoveLossShare = static_cast<double>(losingFirst) / start.RowsLeft();
    analysis.weakestFirstLoses = !search.WeakestFirstClears(start);

    if (analysis.solvable) {
        BoardPosition position = start;
        analysis.shortestPresses = search.Shortest(start).presses;
        // Follows the cached best rows move by move. This needs a solvable start, since a position
        // without a solution has row -1.
        while (position.State() == PlayState::Choosing) {
            const int row = search.Shortest(position).row;
            analysis.shortest.push_back(row);
            position.Take(row);
        }
        // A clear chance of 1/8 and 9 cells give 3 + 0.25 * 9 = 5.25.
        analysis.difficulty =
            -std::log2(analysis.randomClearChance) + kDifficultyPerCell * layout.CellCount();
    } else {
        analysis.difficulty = std::numeric_limits<double>::infinity();
    }
    return analysis;
}

Replay ReplayRows(const BoardLayout& layout, const std::vector<int>& rows) {
    Replay replay;
    BoardPosition position(layout);
    replay.highestPower = position.Power();
    for (int row : rows) {
        // A bad row ends the replay but keeps the moves before it; state and finalPower then
        // describe the board after those moves.
        if (position.State() != PlayState::Choosing || row < 0 || row >= position.RowsLeft()) {
            replay.valid = false;
            break;
        }
        // Counted before Take changes the position; a row two cursor steps away costs 3 presses.
        replay.presses += std::abs(position.CursorMoves(row)) + 1;
        replay.moves.push_back(position.Take(row));
        replay.highestPower = std::max(replay.highestPower, position.Power());
    }
    replay.state = position.State();
    replay.finalPower = position.Power();
    return replay;
}

}  // namespace jiffy::board
