#pragma once
// One board stage as the game ships it: its record (number, name key, rewards, requirement, medal
// thresholds), its starting layout, the lesson it teaches, if any, and a shortest solution. Read from
// and written to the JSON stage files.
#include <cstdint>
#include <string>
#include <vector>

#include "BoardLayout.h"
#include "StageTiming.h"

namespace jiffy::board {

struct BoardStage {
    int32_t id = 0;  // stage number, from 1
    std::string nameKey;
    std::string teaches;  // empty for a stage that teaches nothing new
    int32_t pointsReward = 0;
    int32_t bonusReward = 0;
    int32_t requiredProgress = 0;
    MedalThresholds thresholds;
    BoardLayout layout;
    std::vector<int> solution;  // row picked at each move, among the cells left in the column
};

// The stage file text: the record first, then one line per column.
std::string WriteStageJson(const BoardStage& stage);
// Throws std::runtime_error naming the source and the place for a malformed file, a missing or
// unknown key, or a cell kind that does not exist.
BoardStage ReadStageJson(const std::string& text, const std::string& source);

}  // namespace jiffy::board
