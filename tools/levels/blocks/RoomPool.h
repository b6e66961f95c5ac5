#pragma once
// A pool of sound rooms, each dealt from a plan of its own drawn at random (size, blocks, gaps, walls,
// push rule, hazard, gate), judged once and kept one a line in a file. The world is then chosen from the
// pool along its curve, so that choosing again never means dealing and solving everything anew, and the
// dealing can run in several processes over seeds of their own, each with a time limit.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "StageChooser.h"

namespace jiffy::blocklevels {

struct PoolRoom {
    Room room;
    int pushes = 0;
    int deadEnds = 0;
    double losingShare = 0.0;
    double difficulty = 0.0;
    std::string shape;     // StageChooser::Shape
    bool current = false;  // a room the world already has: kept wherever it fits the curve
};

// Where a stage of the dealt stretch should stand, from its first (t = 0) to its last (t = 1).
struct CurvePoint {
    double blocks = 0.0;
    double losingShare = 0.0;
};

class RoomPool {
public:
    struct Mix {
        int fewestBlocks = 4;
        int mostBlocks = 21;
        int hazardPercent = 50;
        int gatePercent = 30;
    };
    // A plan of `blocks` blocks in a room that holds them with space to move.
    static RoomPlan VariedPlan(int blocks, const Mix& mix, SeededRandom& random);
    // Changes one thing at a time (a block moved or turned, a post set or taken, a gap in the rim
    // moved, the hazard's walk moved) and keeps the change when the room stays sound and gets no easier
    // by the measure; `steps` changes tried. Dealt rooms are mostly "push each block out"; this is what
    // gives them blocks in each other's way and pushes that lose.
    static Candidate Climb(const Candidate& start, int steps, SeededRandom& random);
    // Deals from seed `seed` until `rooms` sound rooms are kept or `seconds` have passed; `keep` sees each.
    // Returns the rooms kept.
    static int Deal(uint64_t seed, const Mix& mix, int rooms, double seconds, int climbSteps,
                    const std::function<void(const Candidate&)>& keep);
    // From four blocks and nothing to lose to twenty blocks and about a fifth of the pushes losing.
    static CurvePoint Target(double t);
    // `count` rooms of the pool, none with a shape in `taken` nor two alike, each the closest to its point
    // of the curve (a current room a little closer), the push rules, hazard and gate taking turns so that
    // no stretch of the world repeats one kind of room; indices into the pool, in curve order.
    static std::vector<size_t> ChooseAlongCurve(const std::vector<PoolRoom>& pool, size_t count,
                                                std::set<std::string> taken);
    static std::string Line(const Candidate& c);
    static bool ReadLine(const std::string& line, PoolRoom& out, std::string& error);
};

}  // namespace jiffy::blocklevels
