/*
 * Looks up a scene's name by the number of its id and turns that name into a content key.
 */
#include "core/flow/SceneId.h"

#include <array>
#include <cctype>

namespace jiffy {
namespace {

// Entries stand in the order of the enumerator values. A missing last entry still compiles and
// leaves an empty name.
constexpr std::array<std::string_view, kSceneIdCount> kNames = {
    "None",        "First",      "Intro",       "Boot",       "Title",       "MainMenu",    "WorldSelect",
    "StageSelect", "RunSelect",  "Collection",  "Results",    "Records",     "DailyDraw",   "Options",
    "PlayerCard",  "Persistent", "StageShared", "StageBoard", "StageBlocks", "StageCourse", "StageAmounts",
};

constexpr const char* kKeyPrefix = "screens/";

}  // namespace

std::string_view SceneIdName(SceneId id) {
    int i = static_cast<int>(id);
    return i >= 0 && i < kSceneIdCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::string ScenePrefabKey(SceneId id) {
    std::string key = kKeyPrefix;
    std::string_view name = SceneIdName(id);
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (std::isupper(static_cast<unsigned char>(c))) {
            // "MainMenu" becomes "screens/main_menu": the first capital gets no underscore. An id
            // out of range yields only the prefix.
            if (i > 0) key += '_';
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            key += c;
        }
    }
    return key;
}

}  // namespace jiffy
