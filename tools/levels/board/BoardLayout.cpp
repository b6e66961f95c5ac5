/*
 * Answers questions about a starting layout: its size, its contents, its faults and its identity
 * as a puzzle. Problems is the gate that BoardPosition asserts on before play, while the other
 * methods also accept a faulty or empty board. Cells are counted from column 1 on, because column
 * 0 belongs to the player.
 */
#include "BoardLayout.h"

#include <algorithm>

#include <fmt/format.h>

namespace jiffy::board {

// Gives 0 when there is no first cell. The kind is not looked at; Problems does that.
int32_t BoardLayout::PlayerPower() const {
    if (columns.empty() || columns.front().empty()) return 0;
    return columns.front().front().power;
}

int BoardLayout::CellCount() const {
    int count = 0;
    for (size_t i = 1; i < columns.size(); ++i) count += static_cast<int>(columns[i].size());
    return count;
}

int BoardLayout::CountOf(CellKind kind) const {
    int count = 0;
    for (const auto& column : columns)
        for (const Cell& cell : column) count += cell.kind == kind ? 1 : 0;
    return count;
}

// Faults are collected, not stopped at the first one. Only a board without columns returns early,
// since the checks below read the first column.
std::vector<std::string> BoardLayout::Problems() const {
    std::vector<std::string> problems;
    if (columns.empty()) {
        problems.push_back("the board has no columns");
        return problems;
    }
    const auto& first = columns.front();
    if (first.size() != 1) problems.push_back(fmt::format("column 0 holds {} cells, not one", first.size()));
    // The order of the tests matters: an empty column ends the chain before front() is read, and
    // the power is judged only for a real player's piece.
    if (first.empty() || first.front().kind != CellKind::Player)
        problems.push_back("column 0, row 0 is not the player's piece");
    else if (first.front().power < 1)
        problems.push_back("the player's piece starts without power");
    if (CellCount() == 0) problems.push_back("there is nothing to visit");
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& column = columns[i];
        if (column.empty()) problems.push_back(fmt::format("column {} is empty", i));
        // BoardPosition's keys give the rows five bits with the cursor directly above them, so
        // raising this limit means changing those keys too.
        if (column.size() > kRowsPerColumn)
            problems.push_back(
                fmt::format("column {} holds {} cells, more than {}", i, column.size(), kRowsPerColumn));
        for (size_t j = 0; j < column.size(); ++j) {
            const Cell& cell = column[j];
            if (cell.kind == CellKind::Player && (i != 0 || j != 0))
                problems.push_back(fmt::format("column {}, row {} holds a second player", i, j));
            if (cell.kind == CellKind::Divide && cell.power == 0)
                problems.push_back(fmt::format("column {}, row {} divides by 0", i, j));
            if (cell.power < 0)
                problems.push_back(fmt::format("column {}, row {} has a negative value", i, j));
        }
    }
    return problems;
}

// Start power 5 with one column of an opponent 3 and an add 2 gives "5|10:3,20:2,". Cells are
// sorted within a column, but the order of the columns still counts.
std::string BoardLayout::CanonicalKey() const {
    std::string key = fmt::format("{}", PlayerPower());
    for (size_t i = 1; i < columns.size(); ++i) {
        std::vector<std::pair<int, int32_t>> cells;
        for (const Cell& cell : columns[i]) {
            // All opponents share the number 10, which no operator uses.
            const int kind = IsOpponent(cell.kind) ? 10 : static_cast<int>(cell.kind);
            cells.emplace_back(kind, cell.power);
        }
        std::sort(cells.begin(), cells.end());
        key += '|';
        for (const auto& [kind, power] : cells) key += fmt::format("{}:{},", kind, power);
    }
    return key;
}

}  // namespace jiffy::board
