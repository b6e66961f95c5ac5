#pragma once
// What a block room is before anything moves: the cells of the room and its rim, the blocks with their
// facing and identity, the patrolling hazard and the push rule. Reads and checks the room part of a stage
// file; the rules and the solver only ever read a room.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace jiffy::blocklevels {

// Cells of the grid. The rim is the outer ring of the grid; the lane runs outside it.
enum class Cell : uint8_t {
    Floor,  // '.'
    Rim,    // '#'  the room's edge (first wall kind)
    Post,   // 'o'  a free-standing post inside (second wall kind)
    Bench,  // '='  a workbench, two or more cells in a line (third wall kind)
    Exit,   // '_'  a gap in the rim: a block that slides through it reaches the lane
    Gate,   // 'G'  a wall while its zone is empty, open while a block rests in the zone
    Plate,  // '*'  floor that belongs to the gate's zone
};

// The game's facing codes: 0 towards the top of the screen (+z), 1 the bottom, 2 the left, 3 the right.
enum class Facing : uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// The three block identities, by the code the goal order records for them.
enum class Identity : uint8_t { Plain = 1, Striped = 2, Dotted = 3 };

// The level record's variant: 1 only forward pushes, 2 only backward, anything else both.
enum class PushRule : uint8_t { Both = 0, ForwardOnly = 1, BackwardOnly = 2 };

enum class Push : uint8_t { Forward, Backward };

struct Coord {
    int col = 0;  // from the left
    int row = 0;  // from the top of the room as drawn (the far side under the camera)
    bool operator==(const Coord&) const = default;
};

Coord Step(Coord c, Facing f);
Facing Opposite(Facing f);
bool IsVertical(Facing f);  // moves along the rows (up or down the screen)

struct BlockSpec {
    Coord at;
    Facing facing = Facing::Up;
    Identity identity = Identity::Plain;
};

// A wind-up figure that walks from `from` to `to` and back along a straight line of cells. Its whole
// walk counts as dangerous: touching it fails the stage.
struct Hazard {
    Coord from;
    Coord to;
};

struct Room {
    int cols = 0;
    int rows = 0;
    std::vector<Cell> cells;  // row-major, rows * cols
    std::vector<BlockSpec> blocks;
    std::optional<Hazard> hazard;
    PushRule rule = PushRule::Both;

    bool Inside(Coord c) const { return c.col >= 0 && c.row >= 0 && c.col < cols && c.row < rows; }
    bool OnRim(Coord c) const { return c.col == 0 || c.row == 0 || c.col == cols - 1 || c.row == rows - 1; }
    Cell At(Coord c) const { return cells[static_cast<size_t>(Index(c))]; }
    void Set(Coord c, Cell v) { cells[static_cast<size_t>(Index(c))] = v; }
    int Index(Coord c) const { return c.row * cols + c.col; }
    bool HasGate() const;
    bool InGateZone(Coord c) const;  // a plate or a gate cell
    bool OnHazardWalk(Coord c) const;
    std::vector<Coord> HazardWalk() const;
    bool Allows(Push p) const;
};

inline constexpr int kMaxBlocks = 32;
inline constexpr int kMaxSide = 15;  // positions along a line fit in four bits, one value left for "gone"

char CellChar(Cell c);
std::optional<Cell> CellFromChar(char ch);
const char* FacingName(Facing f);
const char* IdentityName(Identity i);
const char* RuleName(PushRule r);

// Checks a room: a rim of rim, exit or gate cells with rim corners, exits only on the rim, plates only
// inside, benches of two or more cells in a line, blocks on free inside cells off the hazard's walk, a
// straight walk over floor, and sizes the solver can hold. Empty when it is sound.
std::string CheckRoom(const Room& room);

// The room part of a stage file: "rule", "rows", "blocks", optional "hazard".
bool ReadRoom(const nlohmann::json& j, Room& room, std::string& error);
void WriteRoom(const Room& room, nlohmann::json& j);

}  // namespace jiffy::blocklevels
