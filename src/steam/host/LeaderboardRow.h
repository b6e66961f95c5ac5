#pragma once
// One downloaded leaderboard entry as the records screen shows it.
#include <cstdint>
#include <string>

#include "save/data/IntTriple.h"

namespace jiffy {

struct LeaderboardRow {
    int32_t GlobalRank = 0;
    int32_t IsScore = 0;  // 1 on a score board, 0 on a time board
    int32_t Score = 0;
    std::string DisplayName;
    IntTriple Details;

    LeaderboardRow() = default;
    LeaderboardRow(int32_t rank, bool isScore, int32_t score, std::string name, int32_t first, int32_t second,
                   int32_t third)
        : GlobalRank(rank),
          IsScore(isScore ? 1 : 0),
          Score(score),
          DisplayName(std::move(name)),
          Details(first, second, third) {}
};

}  // namespace jiffy
