#pragma once
// The bests of one run: this month's and all time, each with its date, and the attempt and clear
// counts. With Clears below 1 the run was never finished and the bests mean nothing.
#include <cstdint>

#include "save/data/LocalDateTime.h"

namespace jiffy {

struct RunRecord {
    static constexpr int32_t kCountCap = 999'999'999;

    int32_t MonthlyBest = 0;
    LocalDateTime MonthlyDate;
    int32_t Best = 0;
    LocalDateTime BestDate;
    int32_t Attempts = 0;
    int32_t Clears = 0;

    RunRecord() = default;
    RunRecord(int32_t monthlyBest, LocalDateTime monthlyDate, int32_t best, LocalDateTime bestDate,
              int32_t attempts, int32_t clears)
        : MonthlyBest(monthlyBest),
          MonthlyDate(monthlyDate),
          Best(best),
          BestDate(bestDate),
          Attempts(attempts),
          Clears(clears) {}

    void AddClear() {
        if (Clears < kCountCap) ++Clears;
    }
    void AddAttempt() {
        if (Attempts < kCountCap) ++Attempts;
    }
    bool operator==(const RunRecord&) const = default;
};

}  // namespace jiffy
