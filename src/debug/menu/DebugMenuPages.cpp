/*
 * Puts together the page table as plain data: two small helpers make the entries, and
 * BuildDebugMenuPages sets ten pages by their position. Nothing here carries out an entry; its
 * Kind says what it stands for, and the label strings are text keys, not text to show. Each call
 * builds a new table, so a change to Count or Current in one copy does not reach another.
 */
#include "debug/menu/DebugMenuPages.h"

#include <string>

namespace jiffy {
namespace {

using K = DebugMenuKind;

// Param stays 1 and both stage jump fields stay 0. The flag is passed apart from the key, so an
// entry can have a second label with an empty key, as Language and the sound entries do.
DebugMenuEntry Entry(K kind, const char* label, bool hasLabel2 = false, const char* label2 = "") {
    return DebugMenuEntry{kind, label, hasLabel2, label2, 1, 0, 0};
}

// Five entries of one kind, one per world, labelled by the world's name.
std::vector<DebugMenuEntry> PerWorld(K kind) {
    std::vector<DebugMenuEntry> out;
    for (int world = 1; world <= 5; ++world) {
        const std::string w = std::to_string(world);
        // World 3 gives the keys "debug.world.3" and "debug.world.3.kind" with Param 3. Count
        // starts at 0 for StageJump too, so the number of stages has to be filled in after the
        // table is built.
        out.push_back(
            DebugMenuEntry{kind, "debug.world." + w, true, "debug.world." + w + ".kind", world, 0, 0});
    }
    return out;
}

}  // namespace

std::vector<DebugMenuPage> BuildDebugMenuPages() {
    // DebugMenu keeps ten item cursors and indexes them by page without a range check, so another
    // page here needs another cursor there.
    std::vector<DebugMenuPage> pages(10);
    pages[0] = {
        "debug.page.display",
        {Entry(K::OverlayPage, "debug.entry.overlay_page"), Entry(K::FpsDisplay, "debug.entry.fps"),
         Entry(K::Language, "debug.entry.language", true), Entry(K::TimingDisplay, "debug.entry.timing"),
         Entry(K::Points, "debug.entry.points"), Entry(K::ProgressLevel, "debug.entry.progress"),
         Entry(K::OpenAllAndReturn, "debug.entry.open_all")}};
    pages[1] = {"debug.page.cleared", PerWorld(K::WorldCleared)};
    pages[2] = {"debug.page.rating", PerWorld(K::WorldRating)};
    pages[3] = {"debug.page.collection",
                {Entry(K::UnlockIcon, "debug.entry.unlock_icon", true, "debug.entry.icon"),
                 Entry(K::LockIcon, "debug.entry.lock_icon", true, "debug.entry.icon"),
                 Entry(K::UnlockFirstWord, "debug.entry.unlock_first", true, "debug.entry.first_word"),
                 Entry(K::LockFirstWord, "debug.entry.lock_first", true, "debug.entry.first_word"),
                 Entry(K::UnlockSecondWord, "debug.entry.unlock_second", true, "debug.entry.second_word"),
                 Entry(K::LockSecondWord, "debug.entry.lock_second", true, "debug.entry.second_word"),
                 Entry(K::UnlockAllIcons, "debug.entry.all_icons"),
                 Entry(K::UnlockAllFirstWords, "debug.entry.all_first"),
                 Entry(K::UnlockAllSecondWords, "debug.entry.all_second")}};
    pages[4] = {"debug.page.sound",
                {Entry(K::SoundTest, "debug.entry.sound_test", true),
                 Entry(K::StopSounds, "debug.entry.stop_sounds", true),
                 Entry(K::MusicTest, "debug.entry.music_test", true),
                 Entry(K::StopMusic, "debug.entry.stop_music", true)}};
    pages[5] = {"debug.page.jump", PerWorld(K::StageJump)};
    pages[6] = {
        "debug.page.records",
        {Entry(K::ExpireMonthlyBest, "debug.entry.expire_best", true),
         Entry(K::ExpireAllMonthlyBests, "debug.entry.expire_all", true, "debug.entry.expire_all.hint")}};
    pages[7] = {"debug.page.tour", {Entry(K::StageTour, "debug.entry.tour")}};
    pages[8] = {"debug.page.counts", PerWorld(K::StageCount)};
    pages[9] = {"debug.page.achievements",
                {Entry(K::AchievementUnlock, "debug.entry.achievement_unlock"),
                 Entry(K::AchievementClear, "debug.entry.achievement_clear"),
                 Entry(K::AchievementResetAll, "debug.entry.achievement_reset")}};
    return pages;
}

}  // namespace jiffy
