#pragma once
// What the progress record asks of the game's tables, answered from the game database: stage counts
// and requirements per world, the worlds in carousel order, the card parts a new player owns and
// which runs are scored by points.
#include "save/data/SaveRules.h"

namespace jiffy {

class GameDatabase;

class GameSaveRules : public SaveRules {
public:
    explicit GameSaveRules(const GameDatabase& db) : db_(db) {}
    int CountOf(int world) const override;
    uint32_t GetRequiredProgress(int world, int stage) const override;
    std::vector<int> WorldIds() const override;
    // A new player owns the card parts marked as owned at the start, in table order.
    std::vector<int32_t> DefaultIconIds() const override;
    std::vector<int32_t> DefaultTitleFirstWordIds() const override;
    std::vector<int32_t> DefaultTitleSecondWordIds() const override;
    bool IsScoreRun(int runId) const override;

private:
    const GameDatabase& db_;
};

}  // namespace jiffy
