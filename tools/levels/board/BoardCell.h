#pragma once
// What one board cell holds: the player's piece, one of six opponent kinds or one of four operators,
// with its power or value. The numbers are those of the board level data.
#include <cstdint>
#include <optional>
#include <string_view>

namespace jiffy::board {

enum class CellKind : int32_t {
    Player = 1,
    OpponentA = 10,
    OpponentB = 11,
    OpponentC = 12,
    OpponentD = 13,
    OpponentE = 14,
    OpponentF = 15,
    Add = 20,
    Subtract = 21,
    Multiply = 22,
    Divide = 23,
};

inline constexpr int kOpponentKinds = 6;
inline constexpr int kOperatorKinds = 4;

struct Cell {
    CellKind kind = CellKind::Add;
    int32_t power = 0;
    bool operator==(const Cell&) const = default;
};

constexpr bool IsOpponent(CellKind kind) {
    return kind >= CellKind::OpponentA && kind <= CellKind::OpponentF;
}
constexpr bool IsOperator(CellKind kind) {
    return kind >= CellKind::Add && kind <= CellKind::Divide;
}

// The kind for a number read from a stage file, or nothing for a number that is no kind.
std::optional<CellKind> CellKindFromNumber(int32_t number);
// A short lower-case word for tables and messages: "player", "opponent-a" ... "add", "divide".
std::string_view CellKindName(CellKind kind);

}  // namespace jiffy::board
