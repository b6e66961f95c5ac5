#pragma once
// The plan of the board world's stages: what each of them may hold and must show. The first twelve
// teach one thing each; from stage 10 on the order of moves matters; in the later half, taking the
// weakest opponent first always loses. Also the rewards and requirement of each stage.
#include <cstdint>
#include <string>
#include <vector>

#include "BoardGenerator.h"
#include "BoardSolver.h"

namespace jiffy::board {

inline constexpr int kBoardStageCount = 100;
inline constexpr int kOrderMattersFrom = 10;
inline constexpr int kWeakestFirstLosesFrom = kBoardStageCount / 2 + 1;
inline constexpr int kMostCells = 22;

struct StageSlot {
    int number = 0;
    std::string teaches;             // the lesson, for the first stages
    std::vector<CellKind> newKinds;  // what the lesson brings onto the board for the first time
    GeneratorSpec spec;              // spec.kinds: all that may stand on the board
    bool orderMustNotMatter = false;
    bool orderMustMatter = false;
    bool weakestFirstMustLose = false;
    int widestColumnAtLeast = 1;
};

// Stages 1 to 100, in order.
std::vector<StageSlot> BoardStagePlan();

// Why a board does not fit its slot; empty when it does (the board itself must be free of problems).
std::vector<std::string> SlotMisfits(const StageSlot& slot, const BoardLayout& layout,
                                     const BoardAnalysis& analysis);

struct StageRewards {
    int32_t pointsReward = 0;
    int32_t bonusReward = 0;
    int32_t requiredProgress = 0;
};
// Points at every clear grow by ten stages; the bonus of a first clear grows by forty; a stage opens at
// four fifths of the bonus of the board stages before it, so a player may leave a few behind.
StageRewards RewardsFor(int number);

}  // namespace jiffy::board
