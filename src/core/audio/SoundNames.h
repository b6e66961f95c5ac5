#pragma once
// The names by which code plays sounds, gathered in one place so that a content check can prove that
// the library knows each of them. A name used in code goes here; one used in content is checked where
// that content is loaded.
#include <array>
#include <string_view>

namespace jiffy::sound {

inline constexpr std::string_view kTitleMusic = "music.title";
inline constexpr std::string_view kMenuMusic = "music.menu";
inline constexpr std::string_view kResultsMusic = "music.results";
inline constexpr std::string_view kRunsMusic = "music.runs";
inline constexpr std::string_view kWorkshopMusic = "music.workshop";
inline constexpr std::string_view kClearJingle = "jingle.clear";
inline constexpr std::string_view kFailJingle = "jingle.fail";
inline constexpr std::string_view kMedalJingle = "jingle.medal";

// The music of each world, by world number 1 to 5 (walkers, board, blocks, course, sorting); entry 0
// is no world.
inline constexpr std::array<std::string_view, 6> kWorldMusic = {
    "",
    "music.world.walkers",
    "music.world.board",
    "music.world.blocks",
    "music.world.course",
    "music.world.sort",
};

// Interface sounds.
inline constexpr std::string_view kUiConfirm = "ui.confirm";
inline constexpr std::string_view kUiCancel = "ui.cancel";
inline constexpr std::string_view kUiCursor = "ui.cursor";
inline constexpr std::string_view kUiRefuse = "ui.refuse";
inline constexpr std::string_view kUiPopupOpen = "ui.popup_open";
inline constexpr std::string_view kUiPopupClose = "ui.popup_close";
inline constexpr std::string_view kUiStart = "ui.start";
inline constexpr std::string_view kUiPause = "ui.pause";
inline constexpr std::string_view kUiResume = "ui.resume";
// The results: a reward number climbing and landing, and the three medal stamps in order.
inline constexpr std::string_view kUiCountTick = "ui.count_tick";
inline constexpr std::string_view kUiPoints = "ui.points";
inline constexpr std::array<std::string_view, 3> kUiMedal = {"ui.medal_1", "ui.medal_2", "ui.medal_3"};

inline constexpr std::string_view kNamesInCode[] = {
    kTitleMusic,  kMenuMusic,     kResultsMusic,  kRunsMusic,     kWorkshopMusic, kClearJingle,   kFailJingle,
    kMedalJingle, kWorldMusic[1], kWorldMusic[2], kWorldMusic[3], kWorldMusic[4], kWorldMusic[5], kUiConfirm,
    kUiCancel,    kUiCursor,      kUiRefuse,      kUiPopupOpen,   kUiPopupClose,  kUiStart,       kUiPause,
    kUiResume,    kUiCountTick,   kUiPoints,      kUiMedal[0],    kUiMedal[1],    kUiMedal[2],
};

}  // namespace jiffy::sound
