/*
 * Checks the cell numbers of stage data before they become a CellKind, and gives each kind its
 * word for messages.
 */
#include "BoardCell.h"

namespace jiffy::board {

// The cast would accept any int32_t, so the range test has to come first: 12 passes, 16 gives
// nothing. A new kind needs its number added here.
std::optional<CellKind> CellKindFromNumber(int32_t number) {
    const bool known = number == 1 || (number >= 10 && number <= 15) || (number >= 20 && number <= 23);
    if (!known) return std::nullopt;
    return static_cast<CellKind>(number);
}

std::string_view CellKindName(CellKind kind) {
    switch (kind) {
        case CellKind::Player:
            return "player";
        case CellKind::OpponentA:
            return "opponent-a";
        case CellKind::OpponentB:
            return "opponent-b";
        case CellKind::OpponentC:
            return "opponent-c";
        case CellKind::OpponentD:
            return "opponent-d";
        case CellKind::OpponentE:
            return "opponent-e";
        case CellKind::OpponentF:
            return "opponent-f";
        case CellKind::Add:
            return "add";
        case CellKind::Subtract:
            return "subtract";
        case CellKind::Multiply:
            return "multiply";
        case CellKind::Divide:
            return "divide";
    }
    // Reached only by a value that matches no enumerator.
    return "unknown";
}

}  // namespace jiffy::board
