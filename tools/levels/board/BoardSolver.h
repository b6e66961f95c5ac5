#pragma once
// Solves a board exhaustively: whether it can be cleared, in how many move orders, the solution that
// needs the fewest key presses, how many moves along the way lose, how likely a player who picks at
// random is to clear it, and whether always taking the weakest opponent first clears it.
#include <cstdint>
#include <vector>

#include "BoardLayout.h"
#include "BoardPosition.h"

namespace jiffy::board {

struct BoardAnalysis {
    bool solvable = false;
    uint64_t orderCount = 0;     // every order in which the cells can be visited (saturates)
    uint64_t solutionCount = 0;  // the orders that clear the board (saturates)
    // The solution with the fewest presses of up, down and confirm: the row picked at each move, rows
    // counted among the cells left in the column.
    std::vector<int> shortest;
    int shortestPresses = 0;
    // Of the first moves, the share after which the board can no longer be cleared.
    double firstMoveLossShare = 0;
    // The same over every position from which the board can still be cleared.
    double lossShare = 0;
    // Chance that a player who picks uniformly among the cells left clears the board.
    double randomClearChance = 0;
    // Whoever takes the weakest opponent left in the column whenever there is one (operators only once
    // no opponent is left, in any order, ties either way) never clears the board.
    bool weakestFirstLoses = false;
    // Some order of moves loses.
    bool OrderMatters() const { return solutionCount < orderCount; }
    // Measured difficulty: the bits of luck a random player needs, plus a little for each cell to visit.
    double difficulty = 0;
};

// The layout must be free of problems.
BoardAnalysis Analyse(const BoardLayout& layout);

// Rows played from the start. Play stops at the first row that is out of range or comes after the end.
struct Replay {
    bool valid = true;  // every row was in range and play had not ended before it
    PlayState state = PlayState::Choosing;
    int presses = 0;  // up, down and confirm presses, the cursor taking the shorter way round
    int32_t finalPower = 0;
    int32_t highestPower = 0;
    std::vector<MoveOutcome> moves;
};
Replay ReplayRows(const BoardLayout& layout, const std::vector<int>& rows);

}  // namespace jiffy::board
