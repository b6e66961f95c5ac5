#pragma once
// One message waiting in a message queue: what kind of notice it is, the number it shows (points, or
// the id of a rewarded icon or title word) and an already localised name it quotes, or nothing.
#include <cstdint>
#include <string>

namespace jiffy {

enum class MessageKind : int32_t {
    FeatureRuns = 1,  // 1 to 4: a main-menu entry has opened
    FeatureEntry2 = 2,
    FeatureEntry3 = 3,
    FeatureEntry4 = 4,
    NewPrizes = 5,
    DailyLineup = 6,
    GoalMet = 7,       // a goal of today's lineup, with its points
    RewardPoints = 8,  // 8 to 11: an unlock condition met, by what it gives
    RewardIcon = 9,
    RewardFirstWord = 10,
    RewardSecondWord = 11,
    PointsShort = 12,
};

struct QueuedMessage {
    int32_t kind = 0;
    int32_t value = 0;
    std::string text;

    QueuedMessage() = default;
    QueuedMessage(int32_t k, int32_t v, std::string t) : kind(k), value(v), text(std::move(t)) {}
    QueuedMessage(MessageKind k, int32_t v, std::string t)
        : QueuedMessage(static_cast<int32_t>(k), v, std::move(t)) {}
    bool operator==(const QueuedMessage&) const = default;
};

}  // namespace jiffy
