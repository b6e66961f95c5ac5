#pragma once
// How a person plays a solution with the keyboard, as the stage reads its input: direction presses move
// the selection to the nearest block in that direction (a 90 degree cone, then 112.5), Return grabs the
// selected block, a direction press pushes it along its axis; once a push starts, the selection jumps to
// the nearest other idle block. From this come the presses, the stage clock when the last block reaches
// the delivery, the input script and the medal thresholds, which leave time to think on top of it.
#include <optional>
#include <string>
#include <vector>

#include "BlockSolver.h"
#include "MedalThresholds.h"

namespace jiffy::blocklevels {

using levels::MedalThresholds;

struct PacedPlay {
    bool keyboardOnly = true;  // every selection could be reached by direction presses
    std::string script;        // presses and waits only, at least kPressGap apart
    double clockSeconds = 0.0;
    int presses = 0;
};

class StagePace {
public:
    static constexpr double kCellUnits = 1.5;   // the side of a cell in the stage's units
    static constexpr double kPushSpeed = 4.0;   // units a second, the settings' push speed
    static constexpr double kNudgeTime = 0.25;  // the settings' nudge time, after a bump
    static constexpr double kTurnTime = 0.5;    // a block turns into each lane zone it enters
    static constexpr double kPressGap = 0.2;    // between presses; never under 0.15
    static constexpr double kFadeWait = 0.6;    // the fade-in before the first press
    static constexpr double kSettle = 0.3;      // after a block comes to rest, before the next press
    static constexpr double kGateWait =
        2.5;  // after the gate's zone changed: opening, or 1 s clear and closing
    static constexpr double kThinkPerPush = 2.0;  // allowance per push on top of the played time
    static constexpr double kFirstLook = 4.0;     // allowance to read the room

    // The block a direction press selects (code 0 right, 1 up, 2 left, 3 down) among the live blocks.
    static std::optional<int> DirectionalPick(const Room& room, const RoomState& s, int selected, int code);
    // The nearest other live block, which the stage selects once a push has begun; `pushed` when none.
    static int NearestOther(const Room& room, const RoomState& s, int pushed);
    // Fewest direction presses from `from` to `to` (codes in order), or none when presses cannot get there.
    static std::optional<std::vector<int>> PressesBetween(const Room& room, const RoomState& s, int from,
                                                          int to);
    // Lane cells from leaving the room at `at` towards `side` to the delivery, and the zones entered.
    static void LaneRoute(const Room& room, Coord at, Facing side, int& cells, int& zones);
    static PacedPlay Play(const Room& room, const std::vector<Move>& solution);
    static MedalThresholds Thresholds(double clockSeconds, int pushes);
};

}  // namespace jiffy::blocklevels
