#pragma once
// The game's eleven achievements; the name sent to the store client is the enumerator's own name.
#include <string_view>

namespace jiffy {

enum class AchievementId : int {
    FirstClear = 1,
    WalkersCleared = 2,
    BoardCleared = 3,
    BlocksCleared = 4,
    CourseCleared = 5,
    SortCleared = 6,
    AllWorldsCleared = 7,
    TopRatedWorld = 8,
    RunFinished = 9,
    CollectionStarted = 10,
    PlayerCardMade = 11,
};

inline constexpr int kAchievementCount = 11;

// The enumerator's name; empty for an id outside 1 to 11.
constexpr std::string_view AchievementName(int id) {
    constexpr std::string_view kNames[] = {"",
                                           "FirstClear",
                                           "WalkersCleared",
                                           "BoardCleared",
                                           "BlocksCleared",
                                           "CourseCleared",
                                           "SortCleared",
                                           "AllWorldsCleared",
                                           "TopRatedWorld",
                                           "RunFinished",
                                           "CollectionStarted",
                                           "PlayerCardMade"};
    return id >= 1 && id <= kAchievementCount ? kNames[id] : std::string_view();
}

}  // namespace jiffy
