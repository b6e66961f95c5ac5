#pragma once
// How the game moves blocks, on the cell grid: a pushed block slides along its own axis until something
// stops it. Walls of every kind, other blocks and a closed gate stop it; the hazard's walk fails the
// stage; a gap in the rim (or an open gate in it) lets it out to the lane, which delivers it.
#include <array>
#include <cstdint>
#include <functional>

#include "BlockRoom.h"

namespace jiffy::blocklevels {

inline constexpr uint8_t kGone = 15;

// Where every block is: its column (blocks facing left or right) or its row (up or down); kGone once it
// has been delivered. A block never leaves the line it starts on.
struct RoomState {
    std::array<uint8_t, kMaxBlocks> along{};
    bool operator==(const RoomState&) const = default;
};

struct StateKey {
    uint64_t low = 0, high = 0;
    bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
    size_t operator()(const StateKey& k) const {
        return std::hash<uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
    }
};

enum class Outcome : uint8_t {
    NoMove,      // something already touches the block on that side: nothing changes
    Moved,       // it slid and stopped inside the room
    Delivered,   // it left the room and rides the lane to the delivery
    Lost,        // it ran into the hazard's walk: the stage fails
    Unmodelled,  // it would reach its own gate after leaving the gate's zone: whether the gate has closed
                 // by then depends on the clock, so the model does not take that push
};

struct PushResult {
    Outcome outcome = Outcome::NoMove;
    RoomState next;
    int cells = 0;             // cells travelled, the last step out of the room included
    Facing side = Facing::Up;  // the direction of travel (the side it left by, when delivered)
    bool crossedZone = false;  // the block started, passed or stopped on a plate or a gate cell
};

class BlockRules {
public:
    static RoomState Start(const Room& room);
    static StateKey Key(const Room& room, const RoomState& s);
    static bool Live(const RoomState& s, int block) { return s.along[static_cast<size_t>(block)] != kGone; }
    static Coord Where(const Room& room, const RoomState& s, int block);
    static int LiveCount(const Room& room, const RoomState& s);
    static bool Solved(const Room& room, const RoomState& s) { return LiveCount(room, s) == 0; }
    // The direction a push moves the block: its facing, or the opposite when pushed backward.
    static Facing Travel(const Room& room, int block, Push p);
    static bool GateOpen(const Room& room, const RoomState& s, int except);
    // One push, if the push rule allows it (NoMove otherwise).
    static PushResult Apply(const Room& room, const RoomState& s, int block, Push p);
};

}  // namespace jiffy::blocklevels
