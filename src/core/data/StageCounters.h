#pragma once
// What the actors of the stage being played count for the in-stage unlock conditions. A stage start
// resets it to a fresh value; the results screen reads it.
#include <array>
#include <cstdint>
#include <vector>

namespace jiffy {

struct StageCounters {
    int32_t stageAmount = 0;  // amount collected on the course
    int32_t moveCount = 0;    // pushes of the block stage, at most 9999
    int32_t partnerWalkers = 0;
    int32_t partnerWalkersLost = 0;
    int32_t tallyTargets = 0;
    int32_t tallyHits = 0;
    std::array<int32_t, 4> partnerContacts{};  // walkers removed by each of the four hazards
    int32_t boardFinalPower = 0;
    std::vector<int32_t> sortTopColours;  // top colour of each container at the end
    bool blockMarkA = false;              // a forward push was started
    bool blockMarkB = false;              // a backward push was started
    std::vector<int32_t> blockGoalOrder;  // block ids 1 to 3 in the order they touched the goal
    bool courseFatalHit = false;
    std::array<std::vector<bool>, 4> courseResults;  // outcomes of the four kinds of choice pickup
};

}  // namespace jiffy
