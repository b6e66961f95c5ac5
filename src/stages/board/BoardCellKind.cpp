/*
 * Maps cell kinds to their names and uses that same mapping to tell whether a raw number is a kind
 * at all.
 */
#include "stages/board/BoardCellKind.h"

namespace jiffy {

std::string_view BoardCellKindName(BoardCellKind kind) {
    switch (kind) {
        case BoardCellKind::Player:
            return "Player";
        case BoardCellKind::OpponentA:
            return "OpponentA";
        case BoardCellKind::OpponentB:
            return "OpponentB";
        case BoardCellKind::OpponentC:
            return "OpponentC";
        case BoardCellKind::OpponentD:
            return "OpponentD";
        case BoardCellKind::OpponentE:
            return "OpponentE";
        case BoardCellKind::OpponentF:
            return "OpponentF";
        case BoardCellKind::Add:
            return "Add";
        case BoardCellKind::Subtract:
            return "Subtract";
        case BoardCellKind::Multiply:
            return "Multiply";
        case BoardCellKind::Divide:
            return "Divide";
    }
    return "";
}

// Casting any int32_t is well defined because the enum fixes its underlying type. 12 gives
// "OpponentC" and passes, 16 gives "" and fails; a new enumerator without a case above would be
// rejected too.
bool IsBoardCellKind(int32_t number) {
    return !BoardCellKindName(static_cast<BoardCellKind>(number)).empty();
}

}  // namespace jiffy
