#pragma once
// Keeps the rooms worth playing: solved by the solver, not solved at the start, with a push to make,
// playable by keys alone, and none the same as another up to mirroring, turning or relabelling of blocks.
// Measures each room's difficulty.
#include <functional>
#include <string>
#include <vector>

#include "BlockSolver.h"
#include "RoomGenerator.h"
#include "StagePace.h"

namespace jiffy::blocklevels {

struct Candidate {
    Room room;
    Analysis analysis;
    PacedPlay play;
    double difficulty = 0.0;
    std::string lesson;  // what a teaching stage teaches; empty for a dealt room
    std::string name;    // the working name of a teaching stage
};

class StageChooser {
public:
    // Fewest pushes, half a point per change of block, plus 25 times the share of pushes that lose and
    // twice log2(1 + dead ends).
    static double Difficulty(const Analysis& a);
    // The same for every room that equals this one up to the eight mirrorings and turnings of the grid,
    // the order of the blocks and their identities.
    static std::string Shape(const Room& room);
    // Solves and paces a room; empty when it is kept, else why not.
    static constexpr int kDealCap = 120'000;  // dealt rooms with more positions are passed over
    static std::string Judge(const Room& room, Candidate& out, int positionCap = BlockSolver::kDefaultCap);
};

}  // namespace jiffy::blocklevels
