/*
 * Turns a line of play, given as the row taken at each move, into seconds on the stage clock. The
 * line is replayed and the waits of its moves are added up in whole frames; on top of that sum
 * goes either a person's time to read, think and press, or the bare presses of a script. The medal
 * thresholds are worked out from a person's total. No state is kept between calls: the pace comes
 * in with the timing model.
 */
#include "StageTiming.h"

#include <cmath>
#include <cstdlib>

#include "BoardSolver.h"
#include "SolutionScript.h"

namespace jiffy::board {
namespace {

constexpr double kFrame = 1.0 / 60;

// A timed state lasts its wait in whole frames, at least one, and one more for the request that ends
// it to be taken up on the next frame.
double State(double seconds) {
    // A wait of 0.5 s is 30 frames and costs 31; a wait of 0 still costs two. The 1e-9 keeps a
    // quotient a hair above a whole number from being rounded up to one more frame.
    return (std::max(1.0, std::ceil(seconds / kFrame - 1e-9)) + 1) * kFrame;
}

}  // namespace

double MoveSeconds(const MoveOutcome& move, bool last, const TimingModel& model) {
    const double f = model.boardSpeed;
    double total = State(0.8 / f) + State(0.8 / f);  // leave, arrive
    if (IsOperator(move.cell.kind)) {
        // At speed 1 an operator that finishes its column, with more moves to come, takes 228
        // frames in all, 3.8 s.
        total += State(0) + State(0) + State(0) + State(1.5 / f) + State(0) + State(0.5 / f);
    } else {
        total += State(0.8 / f) + State(0) + State(0) + State(0.5 / f) + State(model.vanishSeconds / f) +
                 State(1.5 / f);
    }
    // The two plain 0.5 s waits do not shrink with the board speed.
    if (!move.columnDone) total += State(0.5) + State(0.5 / f) + State(0.5);  // step back, return, remove
    if (last) total += State(1.5 / f);                                        // cleared
    return total;
}

double AnimationSeconds(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model) {
    const Replay replay = ReplayRows(layout, rows);
    double total = 0;
    for (size_t i = 0; i < replay.moves.size(); ++i)
        total += MoveSeconds(replay.moves[i], i + 1 == replay.moves.size(), model);
    return total;
}

double HumanSeconds(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model) {
    BoardPosition position(layout);
    double thinking = model.readSeconds;
    for (int row : rows) {
        // Rows left over once the board is cleared or failed cost no thought and are not taken.
        if (position.State() != PlayState::Choosing) break;
        thinking += model.thinkSeconds + model.thinkPerChoice * (position.RowsLeft() - 1);
        // The cursor moves carry a sign, so their size counts; the one added is the press that
        // takes the cell.
        thinking += model.humanPressSeconds * (std::abs(position.CursorMoves(row)) + 1);
        position.Take(row);
    }
    return thinking + AnimationSeconds(layout, rows, model);
}

double ScriptSeconds(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model) {
    return ReplayRows(layout, rows).presses * model.scriptPressSeconds +
           AnimationSeconds(layout, rows, model);
}

MedalThresholds ThresholdsFor(double humanSeconds) {
    MedalThresholds thresholds;
    thresholds.threshold3 = static_cast<int32_t>(std::ceil(humanSeconds));
    // Both lower medals build on the rounded figure, not on the raw seconds: 41.2 s gives 42, 63
    // and 126.
    thresholds.threshold2 = static_cast<int32_t>(std::ceil(thresholds.threshold3 * 1.5));
    thresholds.threshold1 = thresholds.threshold3 * 3;
    return thresholds;
}

}  // namespace jiffy::board
