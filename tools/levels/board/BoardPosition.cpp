/*
 * Plays a layout one visit at a time. Take is the only method that changes the state: it picks the
 * action, applies it to the power, then removes the cell or moves on to the next column. The cells
 * left are bits of original rows, so the layout itself is never altered, and rows given by callers
 * count only the bits still set. ChooseAction and Apply are static, so the generator can use the
 * same rules without a position.
 */
#include "BoardPosition.h"

#include <bit>
#include <cassert>

#include "Power.h"

namespace jiffy::board {
namespace {

// Three cells give binary 111. The shift needs fewer than 32 cells, which the limit per column
// ensures.
uint32_t FullMask(size_t cells) {
    return (1u << cells) - 1;
}

}  // namespace

// Play starts at column 1, which a layout without problems is sure to have. Only the pointer is
// kept.
BoardPosition::BoardPosition(const BoardLayout& layout) : layout_(&layout) {
    assert(layout.Problems().empty());
    power_ = layout.PlayerPower();
    left_ = FullMask(layout.columns[1].size());
}

Action BoardPosition::ChooseAction(const Cell& cell, int32_t power) {
    switch (cell.kind) {
        case CellKind::Add:
        case CellKind::Multiply:
            return Action::Take;
        case CellKind::Subtract:
        case CellKind::Divide:
            return Action::Reduce;
        default:
            return cell.power < power ? Action::Take : Action::Lose;
    }
}

// `action` matters only for opponents; operators go by their kind. Subtracting 7 from 5 gives 0,
// not -2.
int32_t BoardPosition::Apply(const Cell& cell, Action action, int32_t power) {
    switch (cell.kind) {
        case CellKind::Add:
            return SaturatingAdd(power, cell.power);
        case CellKind::Subtract: {
            const int32_t result = SaturatingSubtract(power, cell.power);
            return result < 0 ? 0 : result;
        }
        case CellKind::Multiply:
            return SaturatingMultiply(power, cell.power);
        case CellKind::Divide:
            return SaturatingDivide(power, cell.power);
        default:
            return action == Action::Take ? SaturatingAdd(power, cell.power) : 0;
    }
}

int BoardPosition::RowsLeft() const {
    return std::popcount(left_);
}

// Each step clears the lowest set bit. With left_ at binary 10110 and row 1, bit 1 goes and the
// answer is 2.
int BoardPosition::OriginalRow(int row) const {
    uint32_t bits = left_;
    for (int i = 0; i < row; ++i) bits &= bits - 1;
    return std::countr_zero(bits);
}

const Cell& BoardPosition::CellAt(int row) const {
    return layout_->columns[static_cast<size_t>(column_)][static_cast<size_t>(OriginalRow(row))];
}

int BoardPosition::CursorMoves(int row) const {
    const int n = RowsLeft();
    // The second modulo is needed because % keeps the sign of a negative difference. With 4 rows,
    // cursor 0 and row 3, `up` is 3 and `down` is 1, so the result is -1; a tie goes up.
    const int up = ((row - cursor_) % n + n) % n;
    const int down = ((cursor_ - row) % n + n) % n;
    return up <= down ? up : -down;
}

MoveOutcome BoardPosition::Take(int row) {
    assert(state_ == PlayState::Choosing && row >= 0 && row < RowsLeft());
    MoveOutcome outcome;
    outcome.cell = CellAt(row);
    outcome.action = ChooseAction(outcome.cell, power_);
    outcome.powerBefore = power_;
    power_ = Apply(outcome.cell, outcome.action, power_);
    outcome.powerAfter = power_;
    const bool reducedToNothing = outcome.action == Action::Reduce && power_ <= 0;
    if (outcome.action == Action::Lose || reducedToNothing) {
        state_ = PlayState::Failed;
    } else if (RowsLeft() > 1) {
        // The cell goes, the rows below close up and the cursor keeps its row while one is left there.
        left_ &= ~(1u << OriginalRow(row));
        // RowsLeft already reflects the removal here: taking row 2 of 3 leaves two rows and puts
        // the cursor on row 1.
        cursor_ = row < RowsLeft() ? row : RowsLeft() - 1;
    } else {
        outcome.columnDone = true;
        ++column_;
        cursor_ = 0;
        if (static_cast<size_t>(column_) < layout_->columns.size()) {
            left_ = FullMask(layout_->columns[static_cast<size_t>(column_)].size());
        } else {
            left_ = 0;
            state_ = PlayState::Cleared;
        }
    }
    outcome.state = state_;
    return outcome;
}

// Power fills the upper 32 bits, the column starts at bit 8 and the rows use bits 0 to 4, leaving
// bits 5 to 7 for the cursor in KeyWithCursor.
uint64_t BoardPosition::Key() const {
    return static_cast<uint64_t>(static_cast<uint32_t>(power_)) << 32 | static_cast<uint64_t>(column_) << 8 |
           left_;
}

}  // namespace jiffy::board
