/*
 * Builds the graph of reachable positions from a start, then walks it backwards from the solved
 * ones to give each position its distance. Analyse must run first: it fills index_ and distance_,
 * which the other queries only read. Positions are looked up by sorted key, so boards that differ
 * only in container order share one entry.
 */
#include "SortSolver.h"

#include <cstring>
#include <deque>
#include <limits>

namespace jiffy::sortlevels {

size_t SortSolver::KeyHash::operator()(const SortBoard::Key& k) const {
    // A key is 16 containers of 2 bytes, 32 bytes in all, which fills these four words exactly.
    uint64_t words[4];
    std::memcpy(words, k.data(), sizeof(words));
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (uint64_t w : words) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<size_t>(h);
}

SortAnalysis SortSolver::Analyse(const SortBoard& start) {
    SortAnalysis out;
    count_ = start.Count();
    index_.clear();
    distance_.clear();

    std::vector<SortBoard::Key> states;
    std::vector<int64_t> edgeStart;  // successors of state i: edges[edgeStart[i] .. edgeStart[i + 1])
    std::vector<int32_t> edges;
    std::vector<uint8_t> solved;

    auto add = [&](const SortBoard::Key& key) -> int32_t {
        auto [it, fresh] = index_.try_emplace(key, static_cast<int32_t>(states.size()));
        if (fresh) {
            states.push_back(key);
            solved.push_back(SortBoard::FromKey(key, count_).IsSolved() ? 1 : 0);
        }
        return it->second;
    };
    // The start becomes state 0, which is why its distance is read from distance_[0] at the end.
    add(start.SortedKey());
    // The states vector doubles as the search queue: add appends to it during the loop, so it is
    // walked by index and its size is read afresh each time.
    for (size_t i = 0; i < states.size(); ++i) {
        // Recorded before any skip, so a solved or unexpanded state still gets an edge range, an
        // empty one.
        edgeStart.push_back(static_cast<int64_t>(edges.size()));
        if (solved[i]) continue;
        // The limit is tested before a state is expanded, so the last expansion may carry the
        // total past it. Later states stay listed, but without edges.
        if (static_cast<int64_t>(states.size()) > limit_) {
            out.complete = false;
            continue;
        }
        SortBoard board = SortBoard::FromKey(states[i], count_);
        for (const Pour& p : board.Moves(kind_)) {
            // Equal containers give equal successors; one edge each is enough for the measures.
            if (p.from > 0 && states[i][p.from] == states[i][p.from - 1]) continue;
            // Sorting puts equal containers side by side, so one of each group stands for all.
            // With three equal ones at 0, 1 and 2, the pour 0 to 1 is kept because its neighbour
            // is the source itself, while 0 to 2 is dropped as its double.
            if (p.to > 0 && p.to - 1 != p.from && states[i][p.to] == states[i][p.to - 1]) continue;
            edges.push_back(add(board.Poured(p.from, p.to).SortedKey()));
        }
    }
    edgeStart.push_back(static_cast<int64_t>(edges.size()));
    const auto n = static_cast<int32_t>(states.size());
    out.states = n;

    // Distances to a solved position, over reversed edges.
    std::vector<int64_t> revStart(n + 1, 0);
    // Groups the edges by target with a counting sort: count the edges into each state, sum the
    // counts into start offsets, then drop each source into its target's range.
    for (int32_t e : edges) ++revStart[e + 1];
    for (int32_t i = 0; i < n; ++i) revStart[i + 1] += revStart[i];
    std::vector<int32_t> rev(edges.size());
    {
        std::vector<int64_t> fill(revStart.begin(), revStart.end() - 1);
        for (int32_t i = 0; i < n; ++i)
            for (int64_t e = edgeStart[i]; e < edgeStart[i + 1]; ++e) rev[fill[edges[e]]++] = i;
    }
    distance_.assign(n, -1);
    std::deque<int32_t> queue;
    // All solved states enter the queue at distance 0, so the first visit to any other state gives
    // its distance to the nearest of them.
    for (int32_t i = 0; i < n; ++i)
        if (solved[i]) {
            distance_[i] = 0;
            queue.push_back(i);
        }
    while (!queue.empty()) {
        int32_t s = queue.front();
        queue.pop_front();
        for (int64_t e = revStart[s]; e < revStart[s + 1]; ++e)
            if (distance_[rev[e]] < 0) {
                distance_[rev[e]] = distance_[s] + 1;
                queue.push_back(rev[e]);
            }
    }

    for (int32_t i = 0; i < n; ++i) {
        if (solved[i]) continue;
        if (distance_[i] < 0) {
            ++out.deadEnds;
            // In a search cut short an empty range may only mean that the state was never
            // expanded, so these are counted only when the search is complete.
            if (edgeStart[i] == edgeStart[i + 1] && out.complete) ++out.noMove;
            continue;
        }
        // Count pours with their multiplicity in the real position, not only the distinct ones.
        SortBoard board = SortBoard::FromKey(states[i], count_);
        for (const Pour& p : board.Moves(kind_)) {
            ++out.winnableMoves;
            // A state with a positive distance has an edge and so was expanded, which means at()
            // finds each of its successors even after an incomplete search.
            if (distance_[index_.at(board.Poured(p.from, p.to).SortedKey())] < 0) ++out.losingMoves;
        }
    }
    out.shortest = distance_[0];
    out.solvable = out.shortest >= 0;
    return out;
}

int SortSolver::DistanceToSolved(const SortBoard& board) const {
    auto it = index_.find(board.SortedKey());
    // A position the search never met gives -1, the same as a dead end.
    return it == index_.end() ? -1 : distance_[it->second];
}

std::vector<Pour> SortSolver::Solution(const SortBoard& start, const PourCost& cost) const {
    std::vector<Pour> out;
    SortBoard board = start;
    int d = DistanceToSolved(board);
    if (d < 0) return out;
    while (d > 0) {
        Pour best{};
        double bestCost = std::numeric_limits<double>::infinity();
        for (const Pour& p : board.Moves(kind_)) {
            // A position at distance d has at least one pour to distance d - 1, so keeping only
            // those makes the solution exactly as long as the shortest one.
            if (DistanceToSolved(board.Poured(p.from, p.to)) != d - 1) continue;
            double c = cost ? cost(board, p) : 0.0;
            // The strict comparison keeps the earliest pour on a tie, so without a cost function
            // the lowest source and then the lowest target wins.
            if (c < bestCost) {
                bestCost = c;
                best = p;
            }
        }
        out.push_back(best);
        board = board.Poured(best.from, best.to);
        --d;
    }
    return out;
}

double SortSolver::PathLosingShare(const SortBoard& start) const {
    int64_t moves = 0;
    int64_t losing = 0;
    SortBoard board = start;
    for (const Pour& step : Solution(start)) {
        for (const Pour& p : board.Moves(kind_)) {
            ++moves;
            if (DistanceToSolved(board.Poured(p.from, p.to)) < 0) ++losing;
        }
        board = board.Poured(step.from, step.to);
    }
    // Stays 0 when the start is already solved or cannot be solved, since no pour is then met.
    return moves ? double(losing) / double(moves) : 0.0;
}

}  // namespace jiffy::sortlevels
