#pragma once
// Chooses the board world's stages: for every slot of the plan it makes candidates, keeps those that
// fit the slot and are no copy of a stage already chosen, and takes the one whose measured difficulty
// is nearest the rising curve without falling below the stage before.
#include <cstdint>
#include <string>
#include <vector>

#include "BoardStage.h"
#include "StagePlan.h"

namespace jiffy::board {

struct MadeStage {
    BoardStage stage;
    BoardAnalysis analysis;
};

struct MakerOptions {
    uint64_t seed = 20260301;
    int candidatesPerSlot = 60;  // fitting candidates to choose among
    int attemptsPerSlot = 6000;  // boards made at most
    TimingModel timing;
};

// The difficulty the curve aims at for a stage number.
double TargetDifficulty(int number);

// The record of a stage from its slot, layout and analysis: rewards, thresholds and solution.
BoardStage StageFor(const StageSlot& slot, const BoardLayout& layout, const BoardAnalysis& analysis,
                    const TimingModel& timing);

// All stages of the plan, the same for the same options. Throws std::runtime_error when a slot
// finds no fitting board.
std::vector<MadeStage> MakeBoardStages(const MakerOptions& options);

// The stage's text key of its name.
std::string NameKeyFor(int number);

// The markdown page of the stages: a table of number, name, cells, opponents, operators, shortest
// solution, time, medal thresholds, losing moves, whether the weakest opponent first loses, difficulty.
std::string SummaryPage(const std::vector<MadeStage>& stages, const std::vector<std::string>& names,
                        const TimingModel& timing);

}  // namespace jiffy::board
