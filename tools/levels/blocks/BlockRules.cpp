/*
 * Works out what a single push does, without changing the room or the state it is given. A state
 * holds one number per block, its row or column along the facing axis; the other coordinate comes
 * from the room. Start builds the first state, Apply derives the next, and Key packs one into two
 * words.
 */
#include "BlockRules.h"

namespace jiffy::blocklevels {

RoomState BlockRules::Start(const Room& room) {
    RoomState s;
    s.along.fill(kGone);
    for (size_t i = 0; i < room.blocks.size(); ++i) {
        const BlockSpec& b = room.blocks[i];
        s.along[i] = static_cast<uint8_t>(IsVertical(b.facing) ? b.at.row : b.at.col);
    }
    return s;
}

// Four bits per block, sixteen blocks to a word: positions 3 and 5 give low = 3 + 5 * 16 = 83, and
// index 17 starts at bit 4 of high.
StateKey BlockRules::Key(const Room& room, const RoomState& s) {
    StateKey k;
    for (size_t i = 0; i < room.blocks.size(); ++i) {
        const uint64_t v = s.along[i] & 0xF;
        if (i < 16)
            k.low |= v << (4 * i);
        else
            k.high |= v << (4 * (i - 16));
    }
    return k;
}

// Meaningful only for a live block, so callers here test Live first. A block specified at {4, 2}
// facing Left with value 1 is at {1, 2}.
Coord BlockRules::Where(const Room& room, const RoomState& s, int block) {
    const BlockSpec& b = room.blocks[static_cast<size_t>(block)];
    const int v = s.along[static_cast<size_t>(block)];
    return IsVertical(b.facing) ? Coord{b.at.col, v} : Coord{v, b.at.row};
}

int BlockRules::LiveCount(const Room& room, const RoomState& s) {
    int n = 0;
    for (size_t i = 0; i < room.blocks.size(); ++i) n += s.along[i] != kGone;
    return n;
}

Facing BlockRules::Travel(const Room& room, int block, Push p) {
    const Facing f = room.blocks[static_cast<size_t>(block)].facing;
    return p == Push::Forward ? f : Opposite(f);
}

bool BlockRules::GateOpen(const Room& room, const RoomState& s, int except) {
    for (int i = 0; i < static_cast<int>(room.blocks.size()); ++i)
        if (i != except && Live(s, i) && room.InGateZone(Where(room, s, i))) return true;
    return false;
}

PushResult BlockRules::Apply(const Room& room, const RoomState& s, int block, Push p) {
    PushResult result;
    result.next = s;
    if (!Live(s, block) || !room.Allows(p)) return result;
    const Facing dir = Travel(room, block, p);
    result.side = dir;
    const Coord start = Where(room, s, block);
    // Other blocks stand still (an idle block is held in place), so they are fixed obstacles here.
    std::array<bool, kMaxSide * kMaxSide> occupied{};
    for (int i = 0; i < static_cast<int>(room.blocks.size()); ++i)
        if (i != block && Live(s, i)) occupied[static_cast<size_t>(room.Index(Where(room, s, i)))] = true;
    // The pushed block is left out, because its own hold on the gate ends once it leaves the zone.
    const bool heldOpen = GateOpen(room, s, block);
    // The block keeps its own gate open while it has not left the zone since the push began.
    bool stillInZone = room.InGateZone(start);
    const bool startedInZone = stillInZone;
    result.crossedZone = startedInZone;
    Coord at = start;
    for (;;) {
        const Coord next = Step(at, dir);
        // Rim cells stop a block, so passing the edge means it went through an exit or an open
        // gate.
        if (!room.Inside(next)) {
            result.outcome = Outcome::Delivered;
            result.cells += 1;
            result.next.along[static_cast<size_t>(block)] = kGone;
            return result;
        }
        const Cell k = room.At(next);
        bool stops = k == Cell::Rim || k == Cell::Post || k == Cell::Bench ||
                     occupied[static_cast<size_t>(room.Index(next))];
        // A closed gate is a wall to a block that started outside the zone, even if it just
        // crossed a plate. One that started in the zone, left it and then meets the gate gives
        // Unmodelled, with the state unchanged.
        if (!stops && k == Cell::Gate && !heldOpen && !stillInZone) {
            if (startedInZone) {
                result.outcome = Outcome::Unmodelled;
                result.next = s;
                return result;
            }
            stops = true;
        }
        if (stops) break;
        // Tested at each step, so a block cannot slide across the walk and rest beyond it.
        if (room.OnHazardWalk(next)) {
            result.outcome = Outcome::Lost;
            result.cells += 1;
            result.next.along[static_cast<size_t>(block)] = kGone;
            return result;
        }
        at = next;
        result.cells += 1;
        const bool zone = room.InGateZone(at);
        stillInZone = stillInZone && zone;
        result.crossedZone = result.crossedZone || zone;
    }
    // Blocked at once: next still equals s.
    if (at == start) return result;
    result.outcome = Outcome::Moved;
    const BlockSpec& b = room.blocks[static_cast<size_t>(block)];
    result.next.along[static_cast<size_t>(block)] =
        static_cast<uint8_t>(IsVertical(b.facing) ? at.row : at.col);
    return result;
}

}  // namespace jiffy::blocklevels
