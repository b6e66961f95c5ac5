/*
 * Decides what happens when a power meets a cell's occupant, and what the power becomes.
 * ChooseAction picks the action and Apply works out the new power from it. Sums are done in 64
 * bits and clamped to the int32_t range, so nothing wraps around.
 */
#include "stages/board/BoardRules.h"

#include <algorithm>
#include <limits>

namespace jiffy {
namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

int32_t Clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp(v, kMin, kMax));
}

}  // namespace

BoardAction BoardRules::ChooseAction(BoardCellKind kind, int32_t occupantPower, int32_t power) {
    switch (kind) {
        case BoardCellKind::Add:
        case BoardCellKind::Multiply:
            return BoardAction::Take;
        case BoardCellKind::Subtract:
        case BoardCellKind::Divide:
            return BoardAction::Reduce;
        default:
            // A tie loses: 7 against 7 gives Lose, 7 against 6 gives Take.
            return occupantPower < power ? BoardAction::Take : BoardAction::Lose;
    }
}

int32_t BoardRules::Apply(BoardCellKind kind, BoardAction action, int32_t power, int32_t value) {
    switch (kind) {
        case BoardCellKind::Add:
            return Add(power, value);
        case BoardCellKind::Subtract:
            // Subtract itself may go negative; the floor is applied here, so 3 minus 5 leaves 0.
            return std::max(0, Subtract(power, value));
        case BoardCellKind::Multiply:
            return Multiply(power, value);
        case BoardCellKind::Divide:
            return Divide(power, value);
        default:
            // Only figures depend on the action: a win adds their power, a loss drops the result
            // to 0.
            return action == BoardAction::Take ? Add(power, value) : 0;
    }
}

int32_t BoardRules::Add(int32_t a, int32_t b) {
    return Clamp(int64_t{a} + b);
}
int32_t BoardRules::Subtract(int32_t a, int32_t b) {
    return Clamp(int64_t{a} - b);
}
int32_t BoardRules::Multiply(int32_t a, int32_t b) {
    return Clamp(int64_t{a} * b);
}
int32_t BoardRules::Divide(int32_t a, int32_t b) {
    // Dividing by zero leaves the power unchanged; otherwise the fraction is dropped, so 7 / 2
    // gives 3.
    if (b == 0) return a;
    return Clamp(int64_t{a} / b);
}

}  // namespace jiffy
