/*
 * Deals a random room from a plan in a fixed order: rim, ways out, posts, benches, plates, hazard
 * and finally blocks. Each step picks from the cells the earlier ones left free, so changing the
 * order changes both what fits and which random numbers each step gets. The plan's counts are
 * upper limits, since a step stops or skips a piece when there is no place for it. Blocks go where
 * their line ends at a way out, but whether the room can be cleared is not tested here.
 */
#include "RoomGenerator.h"

#include <vector>

namespace jiffy::blocklevels {

namespace {

// Lists cells of one kind, off the rim when inside is true and on it otherwise. Corners are left
// out, so no exit lands where a block sliding along an inner row or column could not reach it.
std::vector<Coord> Where(const Room& room, bool inside, Cell kind) {
    std::vector<Coord> out;
    for (int r = 0; r < room.rows; ++r)
        for (int c = 0; c < room.cols; ++c) {
            const Coord at{c, r};
            const bool corner = (c == 0 || c == room.cols - 1) && (r == 0 || r == room.rows - 1);
            if (corner || room.OnRim(at) == inside || room.At(at) != kind) continue;
            out.push_back(at);
        }
    return out;
}

// Removes the cell it returns, so repeated picks from one list differ. The list must not be empty;
// callers test that first.
Coord Pick(std::vector<Coord>& cells, SeededRandom& random) {
    const size_t i = static_cast<size_t>(random.Below(static_cast<int>(cells.size())));
    const Coord c = cells[i];
    cells.erase(cells.begin() + static_cast<long>(i));
    return c;
}

// Whether a block at `at` moving `dir` would meet a way out at the end of its line, ignoring what stands
// in between.
bool LineLeadsOut(const Room& room, Coord at, Facing dir) {
    // Steps to the last cell still on the grid and looks at that one alone, so posts, benches and
    // blocks on the way make no difference.
    Coord c = at;
    while (room.Inside(Step(c, dir))) c = Step(c, dir);
    const Cell k = room.At(c);
    return k == Cell::Exit || k == Cell::Gate;
}

}  // namespace

Room RoomGenerator::Deal(const RoomPlan& plan, SeededRandom& random) {
    Room room;
    room.cols = plan.cols;
    room.rows = plan.rows;
    room.rule = plan.rule;
    room.cells.assign(static_cast<size_t>(plan.cols) * static_cast<size_t>(plan.rows), Cell::Floor);
    for (int r = 0; r < room.rows; ++r)
        for (int c = 0; c < room.cols; ++c)
            if (room.OnRim({c, r})) room.Set({c, r}, Cell::Rim);
    std::vector<Coord> rim = Where(room, false, Cell::Rim);
    for (int i = 0; i < plan.exits && !rim.empty(); ++i) room.Set(Pick(rim, random), Cell::Exit);
    if (plan.gate) {
        std::vector<Coord> exits = Where(room, false, Cell::Exit);
        // The gate replaces an exit instead of adding an opening: 3 exits planned with a gate
        // become 2 exits and 1 gate.
        if (!exits.empty()) room.Set(Pick(exits, random), Cell::Gate);
    }
    std::vector<Coord> floor = Where(room, true, Cell::Floor);
    for (int i = 0; i < plan.posts && !floor.empty(); ++i) room.Set(Pick(floor, random), Cell::Post);
    for (int i = 0; i < plan.benches; ++i) {
        const Facing along = random.Chance(50) ? Facing::Right : Facing::Down;
        // Two or three cells long. The whole piece is checked before a cell is set, and one that
        // does not fit is dropped without another try.
        const int length = 2 + random.Below(2);
        const Coord start{1 + random.Below(room.cols - 2), 1 + random.Below(room.rows - 2)};
        std::vector<Coord> piece{start};
        while (static_cast<int>(piece.size()) < length) piece.push_back(Step(piece.back(), along));
        bool fits = true;
        for (Coord c : piece) fits = fits && room.Inside(c) && !room.OnRim(c) && room.At(c) == Cell::Floor;
        if (fits)
            for (Coord c : piece) room.Set(c, Cell::Bench);
    }
    if (room.HasGate()) {
        // Listed again because benches have taken floor cells since the first list was made.
        floor = Where(room, true, Cell::Floor);
        const int plates = 1 + random.Below(2);
        for (int i = 0; i < plates && !floor.empty(); ++i) room.Set(Pick(floor, random), Cell::Plate);
    }
    if (plan.hazard) {
        // Up to 20 tries, after which the room stays without a hazard. The walk is tested on a
        // copy, so a failed try leaves no trace, and it needs bare floor, which keeps it off the
        // plates set above.
        for (int attempt = 0; attempt < 20 && !room.hazard; ++attempt) {
            const Facing along = random.Chance(50) ? Facing::Right : Facing::Down;
            const Coord from{1 + random.Below(room.cols - 2), 1 + random.Below(room.rows - 2)};
            Coord to = from;
            const int length = 1 + random.Below(2);
            for (int k = 0; k < length; ++k) to = Step(to, along);
            Room trial = room;
            trial.hazard = Hazard{from, to};
            bool fits = true;
            for (Coord c : trial.HazardWalk())
                fits = fits && trial.Inside(c) && !trial.OnRim(c) && trial.At(c) == Cell::Floor;
            if (fits) room.hazard = trial.hazard;
        }
    }
    std::vector<Coord> free;
    for (Cell kind : {Cell::Floor, Cell::Plate})
        for (Coord c : Where(room, true, kind))
            if (!room.OnHazardWalk(c)) free.push_back(c);
    // Collects the facings that let a block leave under the push rule. If the single way out on
    // its lines is at the right end of the row, ForwardOnly gives Right, BackwardOnly gives Left,
    // and a rule allowing both gives the two.
    auto waysOut = [&](Coord at) {
        std::vector<Facing> ways;
        for (Facing f : {Facing::Up, Facing::Down, Facing::Left, Facing::Right}) {
            const bool forward = room.rule != PushRule::BackwardOnly && LineLeadsOut(room, at, f);
            const bool backward = room.rule != PushRule::ForwardOnly && LineLeadsOut(room, at, Opposite(f));
            if (forward || backward) ways.push_back(f);
        }
        return ways;
    };
    // Only cells whose row or column leads out; a block on any other could never leave.
    std::vector<Coord> open;
    for (Coord c : free)
        if (!waysOut(c).empty()) open.push_back(c);
    for (int i = 0; i < plan.blocks && !open.empty(); ++i) {
        BlockSpec b;
        b.at = Pick(open, random);
        // Not empty, because open holds just the cells with a way out and no cell has changed
        // since.
        const std::vector<Facing> ways = waysOut(b.at);
        b.facing = ways[static_cast<size_t>(random.Below(static_cast<int>(ways.size())))];
        // One roll from 0 to 99 decides: with 30 percent striped and 20 dotted, 0 to 29 is
        // striped, 30 to 49 dotted, the rest plain.
        const int roll = random.Below(100);
        b.identity = roll < plan.stripedPercent                        ? Identity::Striped
                     : roll < plan.stripedPercent + plan.dottedPercent ? Identity::Dotted
                                                                       : Identity::Plain;
        room.blocks.push_back(b);
    }
    return room;
}

}  // namespace jiffy::blocklevels
