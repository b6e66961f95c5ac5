/*
 * Plays the rows on a BoardPosition and writes the key presses and waits for each move as script
 * text. A row that is out of range, or that comes after play has ended, stops the script without
 * an error.
 */
#include "SolutionScript.h"

#include <cstdlib>

#include <fmt/format.h>

#include "BoardPosition.h"
#include "BoardSolver.h"

namespace jiffy::board {

std::string SolutionScript(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model,
                           const ScriptOptions& options) {
    std::string out = fmt::format("wait {:.2f}\n", options.startWait);
    BoardPosition position(layout);
    int move = 0;
    for (int row : rows) {
        if (position.State() != PlayState::Choosing || row < 0 || row >= position.RowsLeft()) break;
        ++move;
        const Cell& cell = position.CellAt(row);
        out += fmt::format("# move {}: column {}, row {}: {} {}\n", move, position.Column(), row,
                           CellKindName(cell.kind), cell.power);
        // The sign picks the key and the size the count: -2 writes two Down presses, each followed
        // by its gap, before Return.
        const int moves = position.CursorMoves(row);
        for (int i = 0; i < std::abs(moves); ++i) {
            out += moves > 0 ? "press Up\n" : "press Down\n";
            out += fmt::format("wait {:.2f}\n", options.pressGap);
        }
        out += "press Return\n";
        const MoveOutcome outcome = position.Take(row);
        // The wait depends on the outcome of Take, and the move that ends play gets none.
        const bool last = position.State() != PlayState::Choosing;
        if (!last)
            out += fmt::format("wait {:.2f}\n", MoveSeconds(outcome, false, model) + options.turnMargin);
    }
    return out;
}

}  // namespace jiffy::board
