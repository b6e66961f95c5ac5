#pragma once
// Explores every position a puzzle can reach, breadth first, and measures it: the fewest pours that solve
// it, how many positions can no longer be solved, and how often a legal pour throws the win away.
// Solved positions end the stage, so nothing is explored past them; nor past a position without a pour.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "SortBoard.h"

namespace jiffy::sortlevels {

struct SortAnalysis {
    bool complete = true;  // false when the state limit cut the search short; nothing below is then sure
    bool solvable = false;
    int shortest = -1;          // fewest pours to a solved position
    int64_t states = 0;         // reachable positions, containers in any order
    int64_t deadEnds = 0;       // reachable, unsolved, with no way left to a solved position
    int64_t noMove = 0;         // dead ends without any legal pour (in sort by amounts: the stage fails)
    int64_t winnableMoves = 0;  // legal pours from positions that can still be solved
    int64_t losingMoves = 0;    // those of them that lead to a dead end
    double LosingShare() const { return winnableMoves ? double(losingMoves) / double(winnableMoves) : 0.0; }
};

class SortSolver {
public:
    // Among pours of equal worth the solution takes the cheapest by this cost (ties: the first found).
    using PourCost = std::function<double(const SortBoard& before, const Pour& pour)>;

    SortSolver(SortKind kind, int64_t stateLimit = 2'000'000) : kind_(kind), limit_(stateLimit) {}

    SortAnalysis Analyse(const SortBoard& start);
    // After Analyse: pours left to a solved position from a reachable one, -1 when it cannot be solved.
    int DistanceToSolved(const SortBoard& board) const;
    // After Analyse of `start`: a shortest solution in the container indices of `start`.
    std::vector<Pour> Solution(const SortBoard& start, const PourCost& cost = {}) const;
    // The pours along a shortest solution that lose, out of all legal pours met along it.
    double PathLosingShare(const SortBoard& start) const;

private:
    struct KeyHash {
        size_t operator()(const SortBoard::Key& k) const;
    };
    SortKind kind_;
    int64_t limit_;
    int count_ = 0;
    std::unordered_map<SortBoard::Key, int32_t, KeyHash> index_;
    std::vector<int32_t> distance_;  // to a solved position, -1 none
};

}  // namespace jiffy::sortlevels
