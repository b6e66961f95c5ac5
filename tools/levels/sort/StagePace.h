#pragma once
// How a person plays a solution with the keyboard: the cursor presses each pour takes (the cursor skips
// containers that cannot be chosen), the waits for the jars to tilt and pour or the units to travel, the
// stage clock that results, and the medal thresholds that leave a person time to think on top of it.
#include <string>
#include <vector>

#include "MedalThresholds.h"
#include "SortBoard.h"

namespace jiffy::sortlevels {

using levels::MedalThresholds;

struct PacedSolution {
    std::string script;         // presses and waits only, at least kPressGap apart
    double clockSeconds = 0.0;  // the stage clock when the last pour has settled
    int presses = 0;
};

class StagePace {
public:
    static constexpr double kPressGap = 0.2;       // between presses; never under 0.15
    static constexpr double kFadeWait = 0.6;       // the fade-in at the start (0.5 s), before the first press
    static constexpr double kSettleMargin = 0.25;  // after the animations, before the next press
    static constexpr double kThinkPerPour = 2.5;   // allowance per pour on top of the played time
    static constexpr double kFirstLook = 4.0;      // allowance to read the stage

    // Presses from `cursor` to `goal` over the selectable containers: > 0 right, < 0 left, the shorter way
    // (right on a tie). A cursor on an unselectable container first jumps right to a selectable one.
    static int Steps(const std::vector<bool>& selectable, int cursor, int goal);
    static int EffectiveCursor(const std::vector<bool>& selectable, int cursor);
    // Presses a pour takes from a cursor position: to the source, confirm, to the target, confirm.
    static int PressesFor(SortKind kind, const SortBoard& board, const Pour& pour, int cursor);
    // Seconds from the confirmed target until the next press can be read (animations only).
    static double PourSeconds(SortKind kind, const SortBoard& board, const Pour& pour);
    static PacedSolution Play(SortKind kind, const SortBoard& start, const std::vector<Pour>& solution);
    static MedalThresholds Thresholds(double clockSeconds, int pours);
};

}  // namespace jiffy::sortlevels
