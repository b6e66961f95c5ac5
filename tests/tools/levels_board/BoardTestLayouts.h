#pragma once
// Short spellings of hand-made boards for the tests.
#include <vector>

#include "BoardLayout.h"

namespace jiffy::board::testing {

inline Cell Opp(int32_t power, CellKind kind = CellKind::OpponentA) {
    return {kind, power};
}
inline Cell Add(int32_t value) {
    return {CellKind::Add, value};
}
inline Cell Sub(int32_t value) {
    return {CellKind::Subtract, value};
}
inline Cell Mul(int32_t value) {
    return {CellKind::Multiply, value};
}
inline Cell Div(int32_t value) {
    return {CellKind::Divide, value};
}

// The player's piece with that power in column 0, then the given columns.
inline BoardLayout Board(int32_t power, std::vector<std::vector<Cell>> columns) {
    BoardLayout layout;
    layout.columns.push_back({{CellKind::Player, power}});
    for (auto& column : columns) layout.columns.push_back(std::move(column));
    return layout;
}

}  // namespace jiffy::board::testing
