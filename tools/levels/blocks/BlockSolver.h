#pragma once
// Explores every position a room can reach and measures it: the shortest solution (fewest pushes, then
// fewest changes of the pushed block), the positions from which the room can no longer be cleared, the
// share of pushes that lose (into the hazard or into such a position), and which of the in-stage goals of
// the block world a clearing play can meet.
#include <array>
#include <vector>

#include "BlockRules.h"

namespace jiffy::blocklevels {

struct Move {
    int block = 0;
    Push push = Push::Forward;
    bool operator==(const Move&) const = default;
};

struct Analysis {
    bool complete = false;  // every reachable position was explored (the room fits under the cap)
    bool solvable = false;
    int positions = 0;    // reachable positions, the start included
    int deadEnds = 0;     // reachable positions from which no play clears the room
    int startMoves = 0;   // pushes that change something at the start
    int liveMoves = 0;    // pushes from positions that can still be cleared
    int losingMoves = 0;  // of those, the pushes into the hazard or into a dead end
    int shortest = 0;     // pushes of the shortest solution
    int switches = 0;     // changes of the pushed block along it, the first block counting as chosen
    std::vector<Move> solution;
    bool clearsForwardOnly = false;   // a clearing play with no backward push exists
    bool clearsBackwardOnly = false;  // a clearing play with no forward push exists
    // The longest run of consecutive deliveries of one identity that a clearing play can reach, indexed
    // by the identity's code (1 plain, 2 striped, 3 dotted); 0 for an identity the room lacks.
    std::array<int, 4> longestRun{};

    double LosingShare() const { return liveMoves ? static_cast<double>(losingMoves) / liveMoves : 0.0; }
};

class BlockSolver {
public:
    static constexpr int kDefaultCap = 1'500'000;
    // `full` false measures only what the difficulty needs but the changes of block: positions, dead ends,
    // losing pushes and the shortest length (no solution, goals or switches); for comparing many rooms.
    static Analysis Analyse(const Room& room, int positionCap = kDefaultCap, bool full = true);
    // Plays moves from the start; false (with the failing step) when one does not change anything, loses
    // or is not taken by the model, or when the room is not cleared at the end.
    static bool Replay(const Room& room, const std::vector<Move>& moves, std::vector<Identity>* deliveries,
                       int* failedStep);
};

}  // namespace jiffy::blocklevels
