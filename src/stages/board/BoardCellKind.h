#pragma once
// What a board cell holds, as the level data numbers it. The enumerator names are the keys of the
// board's cell prefab table.
#include <cstdint>
#include <string_view>

namespace jiffy {

enum class BoardCellKind : int32_t {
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

constexpr bool IsOpponent(BoardCellKind k) {
    return k >= BoardCellKind::OpponentA && k <= BoardCellKind::OpponentF;
}
constexpr bool IsOperator(BoardCellKind k) {
    return k >= BoardCellKind::Add && k <= BoardCellKind::Divide;
}
// "Player", "OpponentA" ... "Divide"; "" for a number that is no kind.
std::string_view BoardCellKindName(BoardCellKind kind);
bool IsBoardCellKind(int32_t number);

}  // namespace jiffy
