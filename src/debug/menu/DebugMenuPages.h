#pragma once
// The debug menu's ten pages: what each entry does and the text keys of its labels. Built once.
#include <cstdint>
#include <string>
#include <vector>

namespace jiffy {

enum class DebugMenuKind : int32_t {
    StageJump = 0,
    FpsDisplay = 3,
    TimingDisplay = 4,
    OverlayPage = 5,
    Language = 6,
    UnlockIcon = 8,
    LockIcon = 9,
    UnlockFirstWord = 10,
    LockFirstWord = 11,
    UnlockSecondWord = 12,
    LockSecondWord = 13,
    UnlockAllIcons = 14,
    UnlockAllFirstWords = 15,
    UnlockAllSecondWords = 16,
    OpenAllAndReturn = 17,
    SoundTest = 18,
    MusicTest = 19,
    StopSounds = 20,
    StopMusic = 21,
    WorldCleared = 22,
    WorldRating = 23,
    Points = 24,
    ProgressLevel = 25,
    ExpireMonthlyBest = 26,
    ExpireAllMonthlyBests = 27,
    StageTour = 28,
    AchievementUnlock = 29,
    AchievementClear = 30,
    AchievementResetAll = 31,
    StageCount = 32,
};

struct DebugMenuEntry {
    DebugMenuKind Kind = DebugMenuKind::StageJump;
    std::string Label;  // text key
    bool HasLabel2 = false;
    std::string Label2;   // text key; empty for none
    int32_t Param = 1;    // the world (stage kind 1 to 5) of the per-world entries
    int32_t Count = 0;    // stage jump: how many stage numbers it cycles through
    int32_t Current = 0;  // stage jump: the chosen number - 1
};

struct DebugMenuPage {
    std::string Title;  // text key
    std::vector<DebugMenuEntry> Entries;
};

// A fresh copy of the page table, in page order.
std::vector<DebugMenuPage> BuildDebugMenuPages();

}  // namespace jiffy
