#pragma once
// The scene prefabs by id. The content key of a screen's prefab is built from its enumerator's name,
// so that the loader and the preloader find the same file for the same id.
#include <cstdint>
#include <string>
#include <string_view>

namespace jiffy {

enum class SceneId : int32_t {
    None = 0,
    First = 1,  // holds the boot starter
    Intro = 2,  // logo splashes and the intro movie
    Boot = 3,   // settings and the save load
    Title = 4,
    MainMenu = 5,
    WorldSelect = 6,
    StageSelect = 7,
    RunSelect = 8,
    Collection = 9,
    Results = 10,
    Records = 11,
    DailyDraw = 12,
    Options = 13,
    PlayerCard = 14,
    Persistent = 15,   // kept loaded for the whole run
    StageShared = 16,  // stage kinds 1 and 6, and any kind without a scene of its own
    StageBoard = 17,
    StageBlocks = 18,
    StageCourse = 19,
    StageAmounts = 20,
};

inline constexpr int kSceneIdCount = 21;

// The enumerator's name ("StageBoard"), or "" for a value outside the enumeration.
std::string_view SceneIdName(SceneId id);
// The content key of the screen's prefab: "screens/" + the name in snake case ("screens/stage_board").
std::string ScenePrefabKey(SceneId id);

}  // namespace jiffy
