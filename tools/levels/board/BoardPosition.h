#pragma once
// A board in play, move by move, as the turn director plays it: the piece stands in front of one
// column, the player picks any cell left in it, the piece meets what stands there, and the column
// empties cell by cell before the piece moves on. Also where the cursor stands, so that the keys a
// move needs can be counted.
#include <cstdint>

#include "BoardLayout.h"

namespace jiffy::board {

// What the piece does with the cell it visits (the director's action numbers are 0, 2 and 4).
enum class Action { Take, Lose, Reduce };

enum class PlayState { Choosing, Cleared, Failed };

struct MoveOutcome {
    Action action = Action::Take;
    Cell cell;
    int32_t powerBefore = 0;
    int32_t powerAfter = 0;
    bool columnDone = false;  // the visited cell was the last of its column
    PlayState state = PlayState::Choosing;
};

class BoardPosition {
public:
    // The layout must be free of problems (BoardLayout::Problems) and outlive the position.
    explicit BoardPosition(const BoardLayout& layout);

    // An opponent whose power is not lower than the piece's wins, so equal power loses.
    static Action ChooseAction(const Cell& cell, int32_t power);
    // The piece's power after the visit, saturating; 0 after a lost fight; subtraction stops at 0.
    static int32_t Apply(const Cell& cell, Action action, int32_t power);

    PlayState State() const { return state_; }
    int32_t Power() const { return power_; }
    int Column() const { return column_; }
    int CursorRow() const { return cursor_; }
    int RowsLeft() const;
    // The cell now at that row of the current column (rows close up as cells go).
    const Cell& CellAt(int row) const;

    // Up presses (positive) or down presses (negative) that bring the cursor onto that row of the
    // current column by the shorter way round; the cursor wraps and skips rows without a cell.
    int CursorMoves(int row) const;

    // Visits that row of the current column. Only while choosing, with a row below RowsLeft.
    MoveOutcome Take(int row);

    // The state that decides the rest of the game, without the cursor.
    uint64_t Key() const;
    uint64_t KeyWithCursor() const { return Key() | static_cast<uint64_t>(cursor_) << 5; }

private:
    int OriginalRow(int row) const;

    const BoardLayout* layout_;
    int column_ = 1;
    uint32_t left_ = 0;  // bit r: original row r of the current column is still there
    int cursor_ = 0;
    int32_t power_ = 0;
    PlayState state_ = PlayState::Choosing;
};

}  // namespace jiffy::board
