#pragma once
// What the progress record needs to know of the game's tables to answer its questions: stage counts
// and required progress per world, the world list, the default card parts and each run's scoring.
// The game database and the game manager provide it; tests give a small table.
#include <cstdint>
#include <vector>

namespace jiffy {

class SaveRules {
public:
    virtual ~SaveRules() = default;
    // Number of stages of a world (a stage kind).
    virtual int CountOf(int world) const = 0;
    // Progress a stage needs before it opens; `stage` counts from 1.
    virtual uint32_t GetRequiredProgress(int world, int stage) const = 0;
    // The worlds, in carousel order.
    virtual std::vector<int> WorldIds() const = 0;
    virtual std::vector<int32_t> DefaultIconIds() const = 0;
    virtual std::vector<int32_t> DefaultTitleFirstWordIds() const = 0;
    virtual std::vector<int32_t> DefaultTitleSecondWordIds() const = 0;
    // The run plan's scoring type is 2: higher points are better; otherwise lower centiseconds are.
    virtual bool IsScoreRun(int runId) const = 0;
};

}  // namespace jiffy
