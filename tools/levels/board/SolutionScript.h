#pragma once
// The input a person presses to play a line of play on the board, as a scripted-play script: the
// cursor keys that bring the cursor onto each row by the shorter way, a confirm, and a wait for the
// turn to play out before the next press. Presses are at least 0.15 s apart, as a quick hand would.
#include <string>
#include <vector>

#include "BoardPosition.h"
#include "BoardStage.h"
#include "StageTiming.h"

namespace jiffy::board {

struct ScriptOptions {
    double startWait = 0.6;   // the stage fades in before it takes input
    double pressGap = 0.15;   // between two presses
    double turnMargin = 0.4;  // after the director's waits of a move, before the next press
};

// The turn director's waits for one move, in seconds at 60 frames a second.
double MoveSeconds(const MoveOutcome& move, bool last, const TimingModel& model);

// The script for the rows given (rows among the cells left, as in a stage's solution). It stops after
// the move that ends play, cleared or failed. A comment line names each move.
std::string SolutionScript(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model,
                           const ScriptOptions& options = {});

}  // namespace jiffy::board
