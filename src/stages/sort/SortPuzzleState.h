#pragma once

namespace jiffy {

// The turn of the sorting-by-amounts puzzle.
enum class SortPuzzleState {
    Reset = 0,
    ChooseSource = 1,
    ChooseTarget = 2,
    Tilt = 3,
    Pour = 4,
    Untilt = 5,
    Solved = 6,
    Stuck = 7,
    Finished = 8,
};

// The turn of the sorting-by-units puzzle.
enum class SortPuzzleStateA {
    Reset = 0,
    ChooseSource = 1,
    ChooseTarget = 2,
    Start = 3,
    Take = 4,
    Travel = 5,
    Put = 6,
    Solved = 7,
    Finished = 8,
};

}  // namespace jiffy
