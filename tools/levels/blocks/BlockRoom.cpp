/*
 * Turns the room part of a stage's JSON into a checked Room and back, and answers the geometry
 * questions the push rules ask. ReadRoom parses the grid, blocks and hazard, then passes the
 * result to CheckRoom, whose message becomes its error. Reading and writing share the same name
 * and character functions, so the two directions agree. At does no bounds test of its own, so
 * CheckRoom settles the grid's size before it looks up a cell.
 */
#include "BlockRoom.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace jiffy::blocklevels {

// Rows count downward, so Up lowers the row: {4, 1} becomes {4, 0}, then {4, -1}. The result may
// lie outside the grid; test Inside before looking it up.
Coord Step(Coord c, Facing f) {
    switch (f) {
        case Facing::Up:
            return {c.col, c.row - 1};
        case Facing::Down:
            return {c.col, c.row + 1};
        case Facing::Left:
            return {c.col - 1, c.row};
        case Facing::Right:
            return {c.col + 1, c.row};
    }
    return c;
}

Facing Opposite(Facing f) {
    switch (f) {
        case Facing::Up:
            return Facing::Down;
        case Facing::Down:
            return Facing::Up;
        case Facing::Left:
            return Facing::Right;
        case Facing::Right:
            return Facing::Left;
    }
    return f;
}

bool IsVertical(Facing f) {
    return f == Facing::Up || f == Facing::Down;
}

bool Room::HasGate() const {
    for (Cell c : cells)
        if (c == Cell::Gate) return true;
    return false;
}

bool Room::InGateZone(Coord c) const {
    const Cell k = At(c);
    return k == Cell::Plate || k == Cell::Gate;
}

// Lists the cells with both ends included: {2, 3} to {5, 3} gives four. Empty when the room has no
// hazard.
std::vector<Coord> Room::HazardWalk() const {
    std::vector<Coord> walk;
    if (!hazard) return walk;
    Coord c = hazard->from;
    const int dc = (hazard->to.col > c.col) - (hazard->to.col < c.col);
    const int dr = (hazard->to.row > c.row) - (hazard->to.row < c.row);
    walk.push_back(c);
    // Slanted ends might never meet, so the length is capped. cols + rows exceeds what a straight
    // walk inside the grid needs, and is long enough that a walk leaving the grid includes an
    // outside cell for CheckRoom to report.
    while (!(c == hazard->to) && walk.size() < static_cast<size_t>(cols + rows)) {
        c = {c.col + dc, c.row + dr};
        walk.push_back(c);
    }
    return walk;
}

// Compares ranges instead of building the walk, as BlockRules::Apply asks this at each cell a
// block slides into. The min and max let the ends come in either order.
bool Room::OnHazardWalk(Coord c) const {
    if (!hazard) return false;
    const Coord a = hazard->from, b = hazard->to;
    if (a.row == b.row && c.row == a.row)
        return c.col >= std::min(a.col, b.col) && c.col <= std::max(a.col, b.col);
    if (a.col == b.col && c.col == a.col)
        return c.row >= std::min(a.row, b.row) && c.row <= std::max(a.row, b.row);
    return false;
}

bool Room::Allows(Push p) const {
    if (rule == PushRule::ForwardOnly) return p == Push::Forward;
    if (rule == PushRule::BackwardOnly) return p == Push::Backward;
    return true;
}

char CellChar(Cell c) {
    switch (c) {
        case Cell::Floor:
            return '.';
        case Cell::Rim:
            return '#';
        case Cell::Post:
            return 'o';
        case Cell::Bench:
            return '=';
        case Cell::Exit:
            return '_';
        case Cell::Gate:
            return 'G';
        case Cell::Plate:
            return '*';
    }
    return '?';
}

// Searches through CellChar, so there is no second table to keep in step. A new cell kind must
// join this list or its character is refused.
std::optional<Cell> CellFromChar(char ch) {
    for (Cell c : {Cell::Floor, Cell::Rim, Cell::Post, Cell::Bench, Cell::Exit, Cell::Gate, Cell::Plate})
        if (CellChar(c) == ch) return c;
    return std::nullopt;
}

// Indexed by the enum's value, so the names must stay in the order of the codes 0 to 3.
const char* FacingName(Facing f) {
    static const char* names[] = {"up", "down", "left", "right"};
    return names[static_cast<int>(f)];
}

const char* IdentityName(Identity i) {
    switch (i) {
        case Identity::Plain:
            return "plain";
        case Identity::Striped:
            return "striped";
        case Identity::Dotted:
            return "dotted";
    }
    return "plain";
}

const char* RuleName(PushRule r) {
    switch (r) {
        case PushRule::Both:
            return "both";
        case PushRule::ForwardOnly:
            return "forward";
        case PushRule::BackwardOnly:
            return "backward";
    }
    return "both";
}

// Returns the message for the first problem found. The order matters: the two size tests come
// first because the later ones call At.
std::string CheckRoom(const Room& room) {
    if (room.cols < 3 || room.rows < 3 || room.cols > kMaxSide || room.rows > kMaxSide)
        return fmt::format("the grid is {}x{}; it must be 3 to {} cells each way", room.cols, room.rows,
                           kMaxSide);
    if (room.cells.size() != static_cast<size_t>(room.cols * room.rows))
        return "the cells do not fill the grid";
    for (int r = 0; r < room.rows; ++r) {
        for (int c = 0; c < room.cols; ++c) {
            const Coord at{c, r};
            const Cell k = room.At(at);
            const bool corner = (c == 0 || c == room.cols - 1) && (r == 0 || r == room.rows - 1);
            if (room.OnRim(at)) {
                // A corner must be plain rim, while other rim cells may be an exit or a gate.
                // Blocks start inside and slide straight, so none could reach a corner anyway.
                if (corner ? k != Cell::Rim : (k != Cell::Rim && k != Cell::Exit && k != Cell::Gate))
                    return fmt::format("cell [{}, {}] on the rim is '{}'", c, r, CellChar(k));
            } else if (k == Cell::Rim || k == Cell::Exit) {
                return fmt::format("cell [{}, {}] inside the room is '{}'", c, r, CellChar(k));
            }
            if (k == Cell::Bench) {
                bool joined = false;
                for (Facing f : {Facing::Up, Facing::Down, Facing::Left, Facing::Right}) {
                    const Coord n = Step(at, f);
                    joined = joined || (room.Inside(n) && room.At(n) == Cell::Bench);
                }
                if (!joined)
                    return fmt::format("the bench at [{}, {}] stands alone; a lone piece is a post", c, r);
            }
        }
    }
    bool plate = false, gate = false;
    for (Cell k : room.cells) {
        plate = plate || k == Cell::Plate;
        gate = gate || k == Cell::Gate;
    }
    // Without a plate a gate could never open, since blocks may not start on a gate cell; a plate
    // alone would have nothing to open.
    if (plate != gate) return "a gate needs a plate and a plate needs a gate";
    if (room.blocks.empty()) return "the room has no block";
    if (room.blocks.size() > static_cast<size_t>(kMaxBlocks))
        return fmt::format("more than {} blocks", kMaxBlocks);
    if (room.hazard) {
        const Hazard& h = *room.hazard;
        if (h.from.col != h.to.col && h.from.row != h.to.row) return "the hazard walks a straight line";
        for (Coord c : room.HazardWalk()) {
            // Inside has to come first, as At would index outside the cells. Only floor passes, so
            // the walk never covers a plate.
            if (!room.Inside(c) || room.OnRim(c) || room.At(c) != Cell::Floor)
                return fmt::format("the hazard's walk crosses [{}, {}], which is not floor", c.col, c.row);
        }
    }
    for (size_t i = 0; i < room.blocks.size(); ++i) {
        const Coord at = room.blocks[i].at;
        if (!room.Inside(at) || room.OnRim(at)) return fmt::format("block {} is not inside the room", i + 1);
        const Cell k = room.At(at);
        if (k != Cell::Floor && k != Cell::Plate)
            return fmt::format("block {} stands on '{}'", i + 1, CellChar(k));
        if (room.OnHazardWalk(at)) return fmt::format("block {} stands on the hazard's walk", i + 1);
        // Looking only at earlier blocks compares each pair once. The message numbers blocks from
        // 1.
        for (size_t j = 0; j < i; ++j)
            if (room.blocks[j].at == at) return fmt::format("blocks {} and {} share a cell", j + 1, i + 1);
    }
    return {};
}

namespace {

// Takes exactly two integers, column first, so 2.0 is refused. On failure c keeps its value.
bool ReadCoord(const nlohmann::json& j, Coord& c) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        return false;
    c = {j[0].get<int>(), j[1].get<int>()};
    return true;
}

// Compares the string with the written name of each listed value, case included. N is deduced from
// the array, and out is untouched when nothing matches.
template <typename E, size_t N>
bool ReadName(const nlohmann::json& j, const E (&values)[N], const char* (*name)(E), E& out) {
    if (!j.is_string()) return false;
    for (E v : values)
        if (j.get<std::string>() == name(v)) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace

// Resets room at once, so after a failure it holds whatever had been read by then.
bool ReadRoom(const nlohmann::json& j, Room& room, std::string& error) {
    room = Room{};
    static const PushRule rules[] = {PushRule::Both, PushRule::ForwardOnly, PushRule::BackwardOnly};
    static const Facing facings[] = {Facing::Up, Facing::Down, Facing::Left, Facing::Right};
    static const Identity identities[] = {Identity::Plain, Identity::Striped, Identity::Dotted};
    // contains guards the lookups, because operator[] on a const json must not be given a missing
    // key.
    if (!j.is_object() || !j.contains("rows") || !j["rows"].is_array() || j["rows"].empty()) {
        error = "/rows: expected a list of strings";
        return false;
    }
    if (!j.contains("rule") || !ReadName(j["rule"], rules, RuleName, room.rule)) {
        error = "/rule: expected \"both\", \"forward\" or \"backward\"";
        return false;
    }
    room.rows = static_cast<int>(j["rows"].size());
    for (size_t r = 0; r < j["rows"].size(); ++r) {
        const auto& line = j["rows"][r];
        if (!line.is_string()) {
            error = fmt::format("/rows/{}: expected a string", r);
            return false;
        }
        const std::string s = line.get<std::string>();
        if (r == 0) room.cols = static_cast<int>(s.size());
        if (static_cast<int>(s.size()) != room.cols) {
            error = fmt::format("/rows/{}: every row must be {} cells long", r, room.cols);
            return false;
        }
        for (size_t c = 0; c < s.size(); ++c) {
            auto cell = CellFromChar(s[c]);
            if (!cell) {
                error = fmt::format("/rows/{}: unknown cell '{}' at column {}", r, s[c], c);
                return false;
            }
            // Appending row by row gives the order Index expects: with 8 columns, {3, 2} is cell 2
            // * 8 + 3 = 19.
            room.cells.push_back(*cell);
        }
    }
    if (!j.contains("blocks") || !j["blocks"].is_array()) {
        error = "/blocks: expected a list";
        return false;
    }
    for (size_t i = 0; i < j["blocks"].size(); ++i) {
        const auto& b = j["blocks"][i];
        BlockSpec spec;
        if (!b.is_object() || !b.contains("at") || !ReadCoord(b["at"], spec.at) || !b.contains("facing") ||
            !ReadName(b["facing"], facings, FacingName, spec.facing) || !b.contains("identity") ||
            !ReadName(b["identity"], identities, IdentityName, spec.identity)) {
            error = fmt::format("/blocks/{}: expected at [col, row], facing and identity", i);
            return false;
        }
        room.blocks.push_back(spec);
    }
    if (j.contains("hazard")) {
        Hazard h;
        const auto& hz = j["hazard"];
        if (!hz.is_object() || !hz.contains("from") || !hz.contains("to") || !ReadCoord(hz["from"], h.from) ||
            !ReadCoord(hz["to"], h.to)) {
            error = "/hazard: expected from and to as [col, row]";
            return false;
        }
        room.hazard = h;
    }
    // Up to here mainly the JSON's form was tested; CheckRoom judges the room itself, and its
    // empty string means success.
    error = CheckRoom(room);
    return error.empty();
}

void WriteRoom(const Room& room, nlohmann::json& j) {
    j["rule"] = RuleName(room.rule);
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < room.rows; ++r) {
        std::string s;
        for (int c = 0; c < room.cols; ++c) s += CellChar(room.At({c, r}));
        rows.push_back(s);
    }
    j["rows"] = rows;
    nlohmann::json blocks = nlohmann::json::array();
    // nlohmann::json takes a braced list of string-keyed pairs as an object and the two integers
    // as an array, which gives the [col, row] form ReadCoord accepts.
    for (const BlockSpec& b : room.blocks)
        blocks.push_back({{"at", {b.at.col, b.at.row}},
                          {"facing", FacingName(b.facing)},
                          {"identity", IdentityName(b.identity)}});
    j["blocks"] = blocks;
    if (room.hazard)
        j["hazard"] = {{"from", {room.hazard->from.col, room.hazard->from.row}},
                       {"to", {room.hazard->to.col, room.hazard->to.row}}};
}

}  // namespace jiffy::blocklevels
