#pragma once
// How long a line of play takes on the stage clock: the turn director's waits for every move, plus the
// time a person spends reading the board, thinking and pressing keys. The medal thresholds follow
// from it.
#include <cstdint>
#include <vector>

#include "BoardLayout.h"

namespace jiffy::board {

struct TimingModel {
    double boardSpeed = 1.0;  // the board settings' speed factor: the director divides most waits by it
    // The vanish wait ends with the vanish animation; taken as long as the timer the director sets.
    double vanishSeconds = 1.5;
    double readSeconds = 3.0;          // a person first looks the board over
    double thinkSeconds = 1.0;         // before every move
    double thinkPerChoice = 0.75;      // and more for each other cell that could be taken instead
    double humanPressSeconds = 0.4;    // between presses
    double scriptPressSeconds = 0.15;  // the fastest a recorded solution may press
};

// The director's waits for that line of play, in seconds of the stage clock, frame by frame at 60 Hz.
double AnimationSeconds(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model);
// The same line played by a person who thinks before each move.
double HumanSeconds(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model);
// The same line played as fast as a recorded solution may press, without thinking.
double ScriptSeconds(const BoardLayout& layout, const std::vector<int>& rows, const TimingModel& model);

struct MedalThresholds {
    int32_t threshold1 = 0;  // one medal at or under this many whole seconds
    int32_t threshold2 = 0;
    int32_t threshold3 = 0;  // three medals
};
// Three medals for the shortest solution at a person's pace, two for half as long again, one for
// three times as long.
MedalThresholds ThresholdsFor(double humanSeconds);

}  // namespace jiffy::board
