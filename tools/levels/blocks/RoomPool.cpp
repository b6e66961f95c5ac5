/*
 * Deals random rooms, makes them harder by small random changes, and later picks a sequence of
 * them along a rising curve. Deal draws a plan, has the room built and judged, and hands the
 * result of Climb to the caller's callback. Line and ReadLine carry a room through one line of
 * JSON text, and ChooseAlongCurve then works on the rooms read back, without solving anything
 * again. One random source is threaded through the dealing and climbing, so adding, removing or
 * reordering a draw changes which rooms a seed gives.
 */
#include "RoomPool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace jiffy::blocklevels {

RoomPlan RoomPool::VariedPlan(int blocks, const Mix& mix, SeededRandom& random) {
    RoomPlan p;
    p.blocks = blocks;
    // Inside cells per block: crowded rooms make blocks get in each other's way, roomy ones let them pass.
    const int perBlock = 2 + random.Below(3);
    // With 10 blocks, 3 cells each and 2 extra this is 32; cols then grows to 6, the first whose
    // square reaches 32, and rows rounds up to 37 / 6 = 6. The clamps hold the inside to 9 by 8,
    // so the largest block counts can get fewer cells than asked for here.
    const int inside = std::max(9, blocks * perBlock + random.Below(4));
    int cols = 3 + random.Below(3);
    while (cols < 9 && cols * cols < inside) ++cols;
    cols = std::clamp(cols + random.Below(2), 3, 9);
    const int rows = std::clamp((inside + cols - 1) / cols, 3, 8);
    // The plan counts the rim, so one cell is added on either side of the inside measured above.
    p.cols = cols + 2;
    p.rows = rows + 2;
    // Few gaps for many blocks: lines that share a way out are what make the order matter.
    p.exits = 2 + random.Below(2 + blocks / 5);
    p.posts = random.Below(2 + (cols * rows) / 12);
    p.benches = random.Chance(35) ? 1 + random.Below(2) : 0;
    p.hazard = random.Chance(mix.hazardPercent);
    p.gate = random.Chance(mix.gatePercent);
    const int rule = random.Below(100);
    // Out of a hundred draws, 0 to 54 allow both pushes, 55 to 79 forward only and 80 to 99
    // backward only.
    p.rule = rule < 55 ? PushRule::Both : rule < 80 ? PushRule::ForwardOnly : PushRule::BackwardOnly;
    p.stripedPercent = 15 + random.Below(25);
    p.dottedPercent = 15 + random.Below(25);
    return p;
}

namespace {

bool Occupied(const Room& room, Coord at) {
    for (const BlockSpec& b : room.blocks)
        if (b.at == at) return true;
    return false;
}

// Draws a cell off the rim, whatever stands there; callers check that it is free. The braces fix
// the order of the two draws, column first.
Coord AnyInside(const Room& room, SeededRandom& random) {
    return {1 + random.Below(room.cols - 2), 1 + random.Below(room.rows - 2)};
}

// A facing whose line leads out of the room by the push rule, ignoring what stands in between; any facing
// when none does.
Facing FacingOut(const Room& room, Coord at, SeededRandom& random) {
    auto leadsOut = [&](Facing dir) {
        Coord c = at;
        while (room.Inside(Step(c, dir))) c = Step(c, dir);
        // The walk stops on the last cell of the grid, which is on the rim, so only that cell
        // decides. A gate counts as a way out whether or not it could be open.
        return room.At(c) == Cell::Exit || room.At(c) == Cell::Gate;
    };
    std::vector<Facing> ways;
    for (Facing f : {Facing::Up, Facing::Down, Facing::Left, Facing::Right}) {
        const bool forward = room.rule != PushRule::BackwardOnly && leadsOut(f);
        // A backward push moves the block against its facing, so the line to test is the opposite
        // one. In a ForwardOnly room with the only gap to the left, just Left qualifies; with
        // BackwardOnly it is Right.
        const bool backward = room.rule != PushRule::ForwardOnly && leadsOut(Opposite(f));
        if (forward || backward) ways.push_back(f);
    }
    if (ways.empty()) return static_cast<Facing>(random.Below(4));
    return ways[static_cast<size_t>(random.Below(static_cast<int>(ways.size())))];
}

// One change to the room; false when the change drawn does not apply to it.
bool Mutate(Room& room, SeededRandom& random) {
    // Kinds 5 and 6 move the hazard's walk and are drawn only when there is one, so a climb never
    // gives a hazard to a room without it. Moving a block and moving the walk hold two numbers
    // each, which makes them twice as likely as the other changes.
    const int kind = random.Below(room.hazard ? 7 : 5);
    // The room must have at least one block. The reference points into the room being changed, so
    // writes through it are the change itself.
    BlockSpec& b = room.blocks[static_cast<size_t>(random.Below(static_cast<int>(room.blocks.size())))];
    switch (kind) {
        case 0:
        case 1: {
            const Coord at = AnyInside(room, random);
            const Cell k = room.At(at);
            // Posts and benches are refused, and so is the block's own cell, since Occupied finds
            // the block there. Nothing has been written yet when this fails.
            if ((k != Cell::Floor && k != Cell::Plate) || room.OnHazardWalk(at) || Occupied(room, at))
                return false;
            b.at = at;
            b.facing = FacingOut(room, at, random);
            return true;
        }
        case 2:
            b.facing = FacingOut(room, b.at, random);
            return true;
        case 3: {
            const Coord at = AnyInside(room, random);
            if (room.At(at) == Cell::Post) {
                room.Set(at, Cell::Floor);
                return true;
            }
            if (room.At(at) != Cell::Floor || room.OnHazardWalk(at) || Occupied(room, at)) return false;
            room.Set(at, Cell::Post);
            return true;
        }
        case 4: {
            // Both lists are filled before either cell is written, so the gap that opens is never
            // the one that closes, and the number of exits stays the same. Corners are left out
            // because no line through the inside ends on one; gate cells stay as they are.
            std::vector<Coord> exits, walls;
            for (int r = 0; r < room.rows; ++r)
                for (int c = 0; c < room.cols; ++c) {
                    const Coord at{c, r};
                    const bool corner = (c == 0 || c == room.cols - 1) && (r == 0 || r == room.rows - 1);
                    if (!room.OnRim(at) || corner) continue;
                    if (room.At(at) == Cell::Exit) exits.push_back(at);
                    if (room.At(at) == Cell::Rim) walls.push_back(at);
                }
            if (exits.empty() || walls.empty()) return false;
            room.Set(exits[static_cast<size_t>(random.Below(static_cast<int>(exits.size())))], Cell::Rim);
            room.Set(walls[static_cast<size_t>(random.Below(static_cast<int>(walls.size())))], Cell::Exit);
            return true;
        }
        default: {  // 5 and 6
            // Across a block's line, so that pushing it that way loses.
            const Facing axis = b.facing;
            const Facing along = IsVertical(axis) ? Facing::Right : Facing::Down;
            Coord on = b.at;
            for (int k = 0, n = 1 + random.Below(4); k < n; ++k)
                on = Step(on, random.Chance(50) ? axis : Opposite(axis));
            // The walk starts at most one cell behind the crossing point and runs one to four
            // cells on, so it always covers that point. Crossing at column 4, one step back and
            // three on give columns 3 to 6.
            Hazard h{on, {}};
            for (int k = 0, n = random.Below(2); k < n; ++k) h.from = Step(h.from, Opposite(along));
            h.to = h.from;
            for (int k = 0, n = 1 + random.Below(4); k < n; ++k) h.to = Step(h.to, along);
            // The new walk is tried on a copy, so a walk that touches the rim, a block or anything
            // but plain floor leaves the room's present hazard in place.
            Room trial = room;
            trial.hazard = h;
            for (Coord c : trial.HazardWalk())
                if (!trial.Inside(c) || trial.OnRim(c) || trial.At(c) != Cell::Floor || Occupied(trial, c))
                    return false;
            room.hazard = h;
            return true;
        }
    }
}

}  // namespace

Candidate RoomPool::Climb(const Candidate& start, int steps, SeededRandom& random) {
    // Climbs on the quick measure (the difficulty less its changes of block), then judges the summit.
    auto quick = [](const Analysis& a) { return StageChooser::Difficulty(a) - 0.5 * a.switches; };
    Room best = start.room;
    double bestScore = quick(start.analysis);
    for (int i = 0; i < steps; ++i) {
        Room room = best;
        // A change that does not apply or breaks the room still uses up one of the steps, which
        // bounds the work.
        if (!Mutate(room, random) || !CheckRoom(room).empty()) continue;
        const Analysis a = BlockSolver::Analyse(room, StageChooser::kDealCap, false);
        if (!a.complete || !a.solvable || a.shortest == 0 || a.startMoves == 0) continue;
        const double score = quick(a);
        // Equal scores are accepted, so the climb can drift across rooms of the same difficulty
        // instead of stopping at the first. The small margin keeps rounding from turning a tie
        // into a loss.
        if (score + 1e-9 >= bestScore) {
            best = room;
            bestScore = score;
        }
    }
    Candidate out;
    // A summit whose blocks cannot all be reached by direction presses falls back to where it started.
    if (!StageChooser::Judge(best, out, StageChooser::kDealCap).empty()) return start;
    return out;
}

int RoomPool::Deal(uint64_t seed, const Mix& mix, int rooms, double seconds, int climbSteps,
                   const std::function<void(const Candidate&)>& keep) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    SeededRandom random(seed);
    int kept = 0;
    // The time is checked only between rooms, so a climb under way runs to its end and can
    // overshoot the limit. Rejected rooms do not count towards the total; if none pass, only the
    // time ends the loop.
    while (kept < rooms && std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        const int blocks = mix.fewestBlocks + random.Below(mix.mostBlocks - mix.fewestBlocks + 1);
        const RoomPlan plan = VariedPlan(blocks, mix, random);
        const Room room = RoomGenerator::Deal(plan, random);
        // A dealt room can fall short of its plan; such rooms are dropped here and below, before
        // the costly solving, so that the mix asked for is kept.
        if (static_cast<int>(room.blocks.size()) != plan.blocks) continue;
        if (plan.hazard && !room.hazard) continue;
        if (plan.gate && !room.HasGate()) continue;
        Candidate c;
        if (!StageChooser::Judge(room, c, StageChooser::kDealCap).empty()) continue;
        // Rooms of the plain rule with neither hazard nor gate have little to climb to.
        const bool plain = plan.rule == PushRule::Both && !plan.hazard && !plan.gate;
        keep(Climb(c, plain ? climbSteps / 4 : climbSteps, random));
        ++kept;
    }
    return kept;
}

CurvePoint RoomPool::Target(double t) {
    return {4.0 + 16.0 * t, 0.2 * t};
}

std::vector<size_t> RoomPool::ChooseAlongCurve(const std::vector<PoolRoom>& pool, size_t count,
                                               std::set<std::string> taken) {
    std::vector<size_t> chosen;
    // The kind of a room for taking turns: its push rule, and whether it has a hazard or a gate.
    auto kind = [&](const PoolRoom& p) {
        // The rule takes steps of four, leaving the two low bits for hazard and gate, so no two
        // combinations share a number.
        return static_cast<int>(p.room.rule) * 4 + (p.room.hazard ? 1 : 0) + (p.room.HasGate() ? 2 : 0);
    };
    for (size_t i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        const CurvePoint want = Target(t);
        double bestCost = 0.0;
        // The pool's size stands for no room found yet. A cost cannot do so, because a current
        // room may cost less than zero.
        size_t best = pool.size();
        for (size_t k = 0; k < pool.size(); ++k) {
            const PoolRoom& p = pool[k];
            if (taken.count(p.shape)) continue;
            // Two blocks off cost 1.0, as much as 0.05 off in losing share. A repeated kind adds
            // 1.5, 0.75 or 0.5 by how recently it was chosen, and the 0.4 taken off a current room
            // is worth less than one block.
            double cost = std::abs(static_cast<double>(p.room.blocks.size()) - want.blocks) * 0.5 +
                          std::abs(p.losingShare - want.losingShare) * 20.0;
            // A room whose kind was among the last few chosen waits its turn.
            for (size_t back = 1; back <= 3 && back <= chosen.size(); ++back)
                if (kind(pool[chosen[chosen.size() - back]]) == kind(p))
                    cost += 1.5 / static_cast<double>(back);
            if (p.current) cost -= 0.4;
            if (best == pool.size() || cost < bestCost) {
                best = k;
                bestCost = cost;
            }
        }
        // Every shape left is taken, so the result can be shorter than asked for.
        if (best == pool.size()) break;
        // The set is the function's own copy; adding the shape also bars other pool rooms that are
        // the same up to turning or mirroring.
        taken.insert(pool[best].shape);
        chosen.push_back(best);
    }
    return chosen;
}

std::string RoomPool::Line(const Candidate& c) {
    nlohmann::json j;
    WriteRoom(c.room, j);
    j["pushes"] = c.analysis.shortest;
    j["deadEnds"] = c.analysis.deadEnds;
    j["losingShare"] = std::round(c.analysis.LosingShare() * 1e4) / 1e4;
    j["difficulty"] = std::round(c.difficulty * 1e3) / 1e3;
    // Called without an indent, dump writes no line breaks, which the one-room-a-line format
    // depends on.
    return j.dump();
}

bool RoomPool::ReadLine(const std::string& line, PoolRoom& out, std::string& error) {
    // With exceptions turned off, bad text, an empty line included, comes back as a discarded
    // value. Missing keys and wrong types further down do throw and are caught there.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return false;
    }
    out = PoolRoom{};
    if (!ReadRoom(j, out.room, error)) return false;
    try {
        out.pushes = j.at("pushes").get<int>();
        out.deadEnds = j.at("deadEnds").get<int>();
        out.losingShare = j.at("losingShare").get<double>();
        out.difficulty = j.at("difficulty").get<double>();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    // The shape is worked out anew rather than stored, so pool lines stay usable when the way of
    // drawing it changes. The current mark is not stored either and is false after reading.
    out.shape = StageChooser::Shape(out.room);
    return true;
}

}  // namespace jiffy::blocklevels
