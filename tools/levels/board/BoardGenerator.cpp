/*
 * Builds a random board by playing it while it is made: MakeCell draws a cell that suits the
 * current power, and Generate applies it through BoardPosition's own rules before asking for the
 * next. Shuffling each column afterwards hides that order. Every draw comes from random_, so
 * adding, dropping or reordering draws changes the boards a seed gives.
 */
#include "BoardGenerator.h"

#include <algorithm>

#include "BoardPosition.h"

namespace jiffy::board {
namespace {

constexpr int kAttemptsPerCell = 12;

}  // namespace

// Draws a kind and a value and starts over when they do not suit `power`; each rejection uses up
// one attempt. spec.kinds must not be empty.
Cell BoardGenerator::MakeCell(const GeneratorSpec& spec, int32_t power) {
    const int32_t cap = spec.powerCap;
    for (int attempt = 0; attempt < kAttemptsPerCell; ++attempt) {
        const CellKind kind =
            spec.kinds[static_cast<size_t>(random_.Between(0, int32_t(spec.kinds.size()) - 1))];
        // A strong piece is mostly brought down again, so that labels stay short.
        const bool high = power > cap / 2;
        // With a cap of 999 this applies from power 500 up.
        if (high && (kind == CellKind::Add || kind == CellKind::Multiply) && random_.Chance(0.8)) continue;
        if (IsOpponent(kind)) {
            if (power < 2) continue;
            // The value stays below `power`, so the fight is won. At power 30 half the draws fall
            // in 20 to 29, the others in 10 to 29.
            const int32_t lo = std::max(1, power / 3);
            const int32_t value = random_.Chance(0.5)
                                      ? random_.Between(std::max(lo, power * 2 / 3), power - 1)
                                      : random_.Between(lo, power - 1);
            if (power + value > cap) continue;
            return {kind, value};
        }
        switch (kind) {
            case CellKind::Add: {
                const int32_t value = random_.Between(1, std::clamp(power, 2, cap - power));
                if (power + value > cap) continue;
                return {kind, value};
            }
            case CellKind::Subtract: {
                if (power < 3) continue;
                // Takes at most two thirds, so the piece is never reduced to 0: from 12 it loses 3
                // to 8.
                return {kind, random_.Between(std::max(1, power / 4), power * 2 / 3)};
            }
            case CellKind::Multiply: {
                const int32_t value = random_.Chance(0.8) ? random_.Between(2, 3) : 4;
                // Widened to 64 bits so that the product cannot overflow before it is compared.
                if (int64_t{power} * value > cap) continue;
                return {kind, value};
            }
            case CellKind::Divide: {
                const int32_t value = random_.Chance(0.8) ? 2 : 3;
                // At least 2 must remain: 5 divided by 3 leaves 1 and is drawn again.
                if (power / value < 2) continue;
                return {kind, value};
            }
            default:
                continue;
        }
    }
    // An addition cannot be lost, so the line of play stays open when the attempts run out.
    return {CellKind::Add, 1};
}

BoardLayout BoardGenerator::Generate(const GeneratorSpec& spec) {
    BoardLayout layout;
    int32_t power = random_.Between(spec.minStart, spec.maxStart);
    layout.columns.push_back({{CellKind::Player, power}});
    const int columns = random_.Between(spec.minColumns, spec.maxColumns);
    for (int i = 0; i < columns; ++i) {
        std::vector<Cell> column;
        const int cells = random_.Between(spec.minCells, spec.maxCells);
        for (int j = 0; j < cells; ++j) {
            const Cell cell = MakeCell(spec, power);
            // The next cell, also across columns, is fitted to the power left here.
            power = BoardPosition::Apply(cell, BoardPosition::ChooseAction(cell, power), power);
            column.push_back(cell);
        }
        // The hidden line of play is the order the cells were made in; the rows are shuffled.
        for (size_t j = column.size(); j > 1; --j)
            std::swap(column[j - 1], column[static_cast<size_t>(random_.Between(0, int32_t(j) - 1))]);
        layout.columns.push_back(std::move(column));
    }
    return layout;
}

}  // namespace jiffy::board
