/*
 * Numbers the positions a room can reach in breadth-first order and keeps the pushes between them
 * as one flat edge list, which the later measures walk without asking the rules again. Explore
 * fills the graph, DistanceToGoal searches it backward from the cleared position, and the
 * distances then decide dead ends, losing pushes, the solution and the runs of deliveries. Analyse
 * calls them in that order and returns early when the cap is hit or the room cannot be cleared.
 * Replay stands apart: it plays a given list of moves through BlockRules::Apply and needs no
 * graph.
 */
#include "BlockSolver.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

namespace jiffy::blocklevels {

namespace {

// Stands in Graph::to for a push that loses. It is not a position id, so test for it before using
// a target as an index.
constexpr uint32_t kLost = std::numeric_limits<uint32_t>::max();
// Used for distances and for a goal that was not reached. Adding 1 to it wraps to 0, which
// FewestSwitches must be able to live with.
constexpr uint32_t kFar = std::numeric_limits<uint32_t>::max();

// Unpacks four bits a block: blocks 0 to 15 from low, the rest from high, so block 17 sits in bits
// 4 to 7 of high. A delivered block reads back as 15, which is kGone, so a real row or column has
// to stay below 15.
RoomState FromKey(const Room& room, const StateKey& k) {
    RoomState s;
    s.along.fill(kGone);
    for (size_t i = 0; i < room.blocks.size(); ++i)
        s.along[i] = static_cast<uint8_t>(((i < 16 ? k.low >> (4 * i) : k.high >> (4 * (i - 16)))) & 0xF);
    return s;
}

// The lowest bit holds the direction: block 3 pushed backward is 7, and FromCode(7) gives block 3
// and Backward again.
uint8_t MoveCode(int block, Push p) {
    return static_cast<uint8_t>(block * 2 + (p == Push::Backward));
}
Move FromCode(uint8_t code) {
    return {code / 2, (code & 1) ? Push::Backward : Push::Forward};
}

// The explored graph: positions by id, and for each its pushes that change something.
struct Graph {
    // The index is the position's id; the start is 0.
    std::vector<StateKey> keys;
    // Holds one entry more than there are positions once Explore succeeds. With {0, 3, 5},
    // position 1 owns edges 3 and 4.
    std::vector<uint32_t> first;  // edges of position i are first[i] .. first[i + 1]
    std::vector<uint32_t> to;     // target id or kLost
    std::vector<uint8_t> move;
    std::vector<int8_t> delivered;  // block delivered by the edge, or -1
    // One id is enough: with every block at kGone, all ways of clearing the room end in the same
    // key.
    uint32_t goal = kFar;
};

// Returns false as soon as a new position would exceed the cap. The closing entry of first is then
// absent, so the caller may use the number of keys but not walk the edges.
bool Explore(const Room& room, int cap, Graph& g) {
    std::unordered_map<StateKey, uint32_t, StateKeyHash> ids;
    const RoomState start = BlockRules::Start(room);
    g.keys.push_back(BlockRules::Key(room, start));
    ids.emplace(g.keys[0], 0);
    const int n = static_cast<int>(room.blocks.size());
    // keys doubles as the queue: it grows while the loop runs, and positions are expanded in the
    // order they were found.
    for (uint32_t i = 0; i < g.keys.size(); ++i) {
        // Recorded before the solved check, so that the goal too gets a range, an empty one.
        g.first.push_back(static_cast<uint32_t>(g.to.size()));
        const RoomState s = FromKey(room, g.keys[i]);
        if (BlockRules::Solved(room, s)) {
            g.goal = i;
            continue;
        }
        for (int b = 0; b < n; ++b) {
            if (!BlockRules::Live(s, b)) continue;
            for (Push p : {Push::Forward, Push::Backward}) {
                const PushResult r = BlockRules::Apply(room, s, b, p);
                // These pushes get no edge, so they count neither as start moves nor as live
                // moves. A losing push does get one, with no position behind it.
                if (r.outcome == Outcome::NoMove || r.outcome == Outcome::Unmodelled) continue;
                uint32_t target = kLost;
                if (r.outcome != Outcome::Lost) {
                    const StateKey k = BlockRules::Key(room, r.next);
                    // The id offered is the index the key will have after push_back; for a known
                    // position emplace leaves the old id in place.
                    auto [it, fresh] = ids.emplace(k, static_cast<uint32_t>(g.keys.size()));
                    if (fresh) {
                        if (static_cast<int>(g.keys.size()) >= cap) return false;
                        g.keys.push_back(k);
                    }
                    target = it->second;
                }
                g.to.push_back(target);
                g.move.push_back(MoveCode(b, p));
                g.delivered.push_back(r.outcome == Outcome::Delivered ? static_cast<int8_t>(b) : -1);
            }
        }
    }
    g.first.push_back(static_cast<uint32_t>(g.to.size()));
    return true;
}

// Pushes still needed from each position (kFar where the room can no longer be cleared).
std::vector<uint32_t> DistanceToGoal(const Graph& g) {
    const size_t count = g.keys.size();
    std::vector<uint32_t> dist(count, kFar);
    if (g.goal == kFar) return dist;
    // Reverses the edges by counting: entries per target, then running sums. Two edges into
    // position 0 and one into position 1 give revFirst {0, 2, 3}.
    std::vector<uint32_t> revFirst(count + 1, 0), rev(g.to.size());
    for (uint32_t t : g.to)
        if (t != kLost) ++revFirst[t + 1];
    for (size_t i = 0; i < count; ++i) revFirst[i + 1] += revFirst[i];
    // A separate write cursor per target, because revFirst must keep the range starts for the
    // search below.
    std::vector<uint32_t> fill(revFirst.begin(), revFirst.end() - 1);
    for (uint32_t u = 0; u < count; ++u)
        for (uint32_t e = g.first[u]; e < g.first[u + 1]; ++e)
            if (g.to[e] != kLost) rev[fill[g.to[e]]++] = u;
    std::deque<uint32_t> queue{g.goal};
    dist[g.goal] = 0;
    while (!queue.empty()) {
        const uint32_t v = queue.front();
        queue.pop_front();
        for (uint32_t e = revFirst[v]; e < revFirst[v + 1]; ++e) {
            const uint32_t u = rev[e];
            // kFar also means not visited yet. Each push costs 1 and the queue is first in, first
            // out, so the first distance set is the smallest.
            if (dist[u] == kFar) {
                dist[u] = dist[v] + 1;
                queue.push_back(u);
            }
        }
    }
    return dist;
}

// Breadth-first search from the start along edges of one push direction. Distances are not needed,
// since reaching the goal at all is the answer.
bool ClearsUsingOnly(const Graph& g, Push only) {
    std::vector<bool> seen(g.keys.size(), false);
    std::deque<uint32_t> queue{0};
    seen[0] = true;
    while (!queue.empty()) {
        const uint32_t u = queue.front();
        queue.pop_front();
        if (u == g.goal) return true;
        for (uint32_t e = g.first[u]; e < g.first[u + 1]; ++e) {
            const uint32_t v = g.to[e];
            if (v == kLost || seen[v] || FromCode(g.move[e]).push != only) continue;
            seen[v] = true;
            queue.push_back(v);
        }
    }
    return false;
}

// The longest run of deliveries of `identity` along any play that stays clearable.
int LongestRun(const Room& room, const Graph& g, const std::vector<uint32_t>& dist, Identity identity) {
    int total = 0;
    for (const BlockSpec& b : room.blocks) total += b.identity == identity;
    if (total == 0 || dist[0] == kFar) return 0;
    // The search runs over pairs of position and current run, as the same position can be reached
    // with different runs. Runs go from 0 to total, so with total 3 position 5 at run 2 takes slot
    // 5 * 4 + 2 = 22.
    const size_t width = static_cast<size_t>(total + 1);
    std::vector<bool> seen(g.keys.size() * width, false);
    std::deque<std::pair<uint32_t, int>> queue{{0, 0}};
    seen[0] = true;
    int best = 0;
    while (!queue.empty() && best < total) {
        const auto [u, run] = queue.front();
        queue.pop_front();
        best = std::max(best, run);
        for (uint32_t e = g.first[u]; e < g.first[u + 1]; ++e) {
            const uint32_t v = g.to[e];
            // Skipping dead ends here is what makes each run counted part of a play that can still
            // clear the room.
            if (v == kLost || dist[v] == kFar) continue;
            // A push that delivers nothing leaves the run as it is; delivering another identity
            // sets it back to 0.
            int next = run;
            if (g.delivered[e] >= 0)
                next = room.blocks[static_cast<size_t>(g.delivered[e])].identity == identity ? run + 1 : 0;
            const size_t slot = v * width + static_cast<size_t>(next);
            if (seen[slot]) continue;
            seen[slot] = true;
            queue.push_back({v, next});
        }
    }
    return best;
}

// Among the shortest solutions, one with the fewest changes of the pushed block.
void FewestSwitches(const Room& room, const Graph& g, const std::vector<uint32_t>& dist, Analysis& a) {
    struct Step {
        uint32_t state;
        int last;
    };
    struct Best {
        int switches;
        size_t parent;  // index into the previous layer
        uint8_t move;
    };
    // Layer k holds the positions k pushes into a shortest solution, each paired with the block
    // pushed last, because the cost of the next push depends on that block.
    std::vector<std::vector<Step>> layers{{{0, 0}}};
    std::vector<std::vector<Best>> bests{{{0, 0, 0}}};
    for (uint32_t k = 0; k < dist[0]; ++k) {
        std::unordered_map<uint64_t, size_t> index;
        std::vector<Step> next;
        std::vector<Best> nextBest;
        for (size_t i = 0; i < layers[k].size(); ++i) {
            const Step s = layers[k][i];
            for (uint32_t e = g.first[s.state]; e < g.first[s.state + 1]; ++e) {
                const uint32_t v = g.to[e];
                // Keeps to pushes that bring the goal one step nearer. A dead end's kFar + 1 wraps
                // to 0, and positions expanded here are at least 1 away, so dead ends drop out as
                // well.
                if (v == kLost || dist[v] + 1 != dist[s.state]) continue;
                const Move m = FromCode(g.move[e]);
                const int cost = bests[k][i].switches + (m.block != s.last);
                // Unique per pair, as the block index is below kMaxBlocks.
                const uint64_t key = static_cast<uint64_t>(v) * kMaxBlocks + static_cast<uint64_t>(m.block);
                auto [it, fresh] = index.emplace(key, next.size());
                if (fresh) {
                    next.push_back({v, m.block});
                    nextBest.push_back({cost, i, g.move[e]});
                } else if (cost < nextBest[it->second].switches) {
                    nextBest[it->second] = {cost, i, g.move[e]};
                }
            }
        }
        layers.push_back(std::move(next));
        bests.push_back(std::move(nextBest));
    }
    // Entries of the last layer are all the goal and differ in the last block pushed; a tie keeps
    // the earlier one.
    size_t at = 0;
    for (size_t i = 1; i < bests.back().size(); ++i)
        if (bests.back()[i].switches < bests.back()[at].switches) at = i;
    a.switches = bests.back()[at].switches;
    a.solution.assign(dist[0], Move{});
    for (size_t k = layers.size() - 1; k > 0; --k) {
        // The move stored in layer k led from layer k - 1 into it, hence the index one lower.
        a.solution[k - 1] = FromCode(bests[k][at].move);
        at = bests[k][at].parent;
    }
    (void)room;
}

}  // namespace

Analysis BlockSolver::Analyse(const Room& room, int positionCap, bool full) {
    Analysis a;
    Graph g;
    if (!Explore(room, positionCap, g)) {
        a.positions = static_cast<int>(g.keys.size());
        return a;
    }
    a.complete = true;
    a.positions = static_cast<int>(g.keys.size());
    // first[1] exists even for a room with a single position, thanks to the closing entry.
    a.startMoves = static_cast<int>(g.first[1] - g.first[0]);
    const std::vector<uint32_t> dist = DistanceToGoal(g);
    for (uint32_t u = 0; u < g.keys.size(); ++u) {
        if (dist[u] == kFar) {
            ++a.deadEnds;
            continue;
        }
        for (uint32_t e = g.first[u]; e < g.first[u + 1]; ++e) {
            ++a.liveMoves;
            // The kLost test has to come first, since kLost would index far outside dist.
            a.losingMoves += g.to[e] == kLost || dist[g.to[e]] == kFar;
        }
    }
    a.solvable = dist[0] != kFar;
    // The measures below take dist[0] as a number of pushes, so they must not run when it is kFar.
    if (!a.solvable) return a;
    a.shortest = static_cast<int>(dist[0]);
    if (!full) return a;
    FewestSwitches(room, g, dist, a);
    a.clearsForwardOnly = ClearsUsingOnly(g, Push::Forward);
    a.clearsBackwardOnly = ClearsUsingOnly(g, Push::Backward);
    for (Identity id : {Identity::Plain, Identity::Striped, Identity::Dotted})
        a.longestRun[static_cast<size_t>(id)] = LongestRun(room, g, dist, id);
    return a;
}

bool BlockSolver::Replay(const Room& room, const std::vector<Move>& moves, std::vector<Identity>* deliveries,
                         int* failedStep) {
    RoomState s = BlockRules::Start(room);
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        const bool valid = m.block >= 0 && m.block < static_cast<int>(room.blocks.size());
        // A block index out of range becomes a default result, NoMove, and so fails like a push
        // that changes nothing.
        const PushResult r = valid ? BlockRules::Apply(room, s, m.block, m.push) : PushResult{};
        if (r.outcome != Outcome::Moved && r.outcome != Outcome::Delivered) {
            if (failedStep) *failedStep = static_cast<int>(i);
            return false;
        }
        if (r.outcome == Outcome::Delivered && deliveries)
            deliveries->push_back(room.blocks[static_cast<size_t>(m.block)].identity);
        s = r.next;
    }
    // All moves were taken. If the room is still not cleared, the result is false with a failed
    // step equal to the number of moves. Deliveries are appended, and those made before a failure
    // stay in the list.
    if (failedStep) *failedStep = static_cast<int>(moves.size());
    return BlockRules::Solved(room, s);
}

}  // namespace jiffy::blocklevels
