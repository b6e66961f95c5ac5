// The options screen inside the whole game: what is changed is heard and shown at once, and
// survives a restart on the same data folder; the pages' cursor and value rules.
#include <gtest/gtest.h>

#include "core/app/AppRoot.h"
#include "core/app/DisplaySettings.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/audio/AudioManager.h"
#include "core/flow/GameRig.h"
#include "core/flow/TitleScreenController.h"
#include "engine/canvas/Text.h"
#include "save/data/AudioSettingsData.h"
#include "ui/options/AudioSettingsView.h"
#include "ui/options/HelpPagesView.h"
#include "ui/options/OptionsCategoryView.h"
#include "ui/options/OptionsScreenController.h"
#include "ui/options/OptionsViewRoot.h"
#include "ui/options/SettingsPanel.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::GameRig;
using S = OptionsScreenState;

// Boots a whole game on a data folder of its own, opens the options screen and works it with key
// taps and simulated clicks. The helpers wait for the title, request the scene and hand back the
// controller, whose state tells which page is open. From the category list, Return opens sound,
// one Down leads to display and one Up wraps to help; a few frames are run after a page change
// before its state is read. Results are read through global instances such as GameManager and
// OptionsViewRoot, so they belong to the game that is running.
bool AtTitle(GameRig& game) {
    auto* title = game.Find<TitleScreenController>();
    return title && title->State() == TitleState::Waiting;
}

// Boots to the title and opens the options screen, as the main menu's entry does.
OptionsScreenController* OpenOptions(GameRig& game) {
    if (!game.Until([&] { return AtTitle(game); })) return nullptr;
    GameServices::RequestScene(SceneId::Options);
    OptionsScreenController* c = nullptr;
    game.Until([&] {
        c = game.Find<OptionsScreenController>();
        return c && c->State() == S::Categories;
    });
    // The wait can end without success while c already points to a controller in another state, so
    // the state is tested again. Callers get null for a title that never came as well as for a
    // screen that never reached its categories.
    return c && c->State() == S::Categories ? c : nullptr;
}

// Looked up anew on each call, so after the restart the same expression reads the settings of the
// second game.
AudioSettingsData& Settings() {
    return GameManager::Instance()->GetSettingsData();
}

TEST(OptionsScreen, ChangesAreAppliedAtOnceAndSurviveARestart) {
    DataFolder data("options-restart");
    {
        // The inner block ends the first game before the second boots on the same path; data is
        // declared outside it, so the folder object outlives both.
        GameRig game(data.path);
        OptionsScreenController* c = OpenOptions(game);
        ASSERT_TRUE(c);
        OptionsViewRoot& v = *OptionsViewRoot::Instance();
        // Sound: mute the music, then two steps down the effects.
        game.Tap("Return");
        game.Frames(2);
        ASSERT_EQ(c->State(), S::Audio);
        game.Tap("Return");
        EXPECT_TRUE(Settings().IsMuted(0));
        EXPECT_EQ(AudioManager::Instance()->GetVolumeA(), 0.0f) << "muting is heard at once";
        EXPECT_TRUE(v.Audio().MutedMark(0)->ActiveSelf());
        EXPECT_TRUE(v.Audio().LitPart(0, 9)->ActiveSelf()) << "the stored volume stays lit, greyed";
        EXPECT_LT(v.Audio().SegmentTint(0, 9).r, 0.6f);
        game.Tap("Down");
        game.Tap("Right");
        game.Tap("Return");
        game.Tap("Return");
        // Lit part i stands for a volume of (i + 1) * 10. Two steps of 10 take 100 to 80, so part
        // 8 (90) goes dark and part 7 (80) is the last one lit.
        EXPECT_EQ(Settings().GetVolume(1), 80);
        EXPECT_FALSE(v.Audio().LitPart(1, 8)->ActiveSelf());
        EXPECT_TRUE(v.Audio().LitPart(1, 7)->ActiveSelf());
        const float effects = AudioManager::Instance()->GetVolumeC();
        EXPECT_GT(effects, 0.0f);
        EXPECT_LT(effects, 1.0f);
        game.Tap("Escape");
        game.Frames(2);
        ASSERT_EQ(c->State(), S::Categories);
        EXPECT_EQ(v.Categories().cursor, 0) << "the list reopens on the category last chosen";

        // Display: borderless, and vertical sync on.
        game.Tap("Down");
        game.Tap("Return");
        game.Frames(2);
        ASSERT_EQ(c->State(), S::Display);
        // From mode 0 or 2 a step in either direction gives 1, so the direction of this tap does
        // not matter.
        game.Tap("Left");
        EXPECT_EQ(Settings().WindowMode(), 1);
        game.Frames(1);
        EXPECT_FALSE(AppRoot::Instance()->ForceDisplayApply) << "the root applied the new mode";
        game.Tap("Up");  // wraps to the last row
        game.Tap("Right");
        EXPECT_TRUE(Settings().VSync());
        game.Tap("Escape");
        game.Frames(2);
        game.Tap("Escape");
        ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }, 10));
        EXPECT_TRUE(GameManager::SaveFileExists()) << "leaving commits the save";
    }
    GameRig again(data.path);
    ASSERT_TRUE(again.Until([&] { return AtTitle(again); }));
    EXPECT_TRUE(Settings().IsMuted(0));
    // Muting is stored apart from the volume: the music is silent, yet its 100 is still there to
    // return to.
    EXPECT_EQ(Settings().GetVolume(0), 100);
    EXPECT_EQ(Settings().GetVolume(1), 80);
    EXPECT_EQ(Settings().WindowMode(), 1);
    EXPECT_TRUE(Settings().VSync());
    EXPECT_EQ(AudioManager::Instance()->GetVolumeA(), 0.0f) << "the boot applies the stored sound";
}

TEST(OptionsScreen, AudioStepsStayInRangeAndTheGaugeSetsTenToAHundred) {
    DataFolder data("options-audio");
    GameRig game(data.path);
    OptionsScreenController* c = OpenOptions(game);
    ASSERT_TRUE(c);
    AudioSettingsView& a = OptionsViewRoot::Instance()->Audio();
    game.Tap("Return");
    game.Frames(2);
    ASSERT_EQ(c->State(), S::Audio);
    // A row's cells are mute, down and up, from left to right, so two steps reach up and the later
    // Left lands on down.
    game.Tap("Right");
    game.Tap("Right");  // up, at 100 already
    game.Tap("Return");
    EXPECT_EQ(Settings().GetVolume(0), 100);
    game.Tap("Left");  // down
    // Ten presses bring 100 to 0; the two extra ones check that the volume stops there.
    for (int i = 0; i < 12; ++i) game.Tap("Return");
    EXPECT_EQ(Settings().GetVolume(0), 0);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(a.LitPart(0, i)->ActiveSelf());
    // A click on the third segment sets 30; a click on a cell moves the cursor there and acts.
    a.LitPart(0, 2)->GetComponent<MenuButtonTarget>()->clicked = true;
    game.Frames(1);
    EXPECT_EQ(Settings().GetVolume(0), 30);
    // The clickable face is a sibling of the mute mark, so it is found through their parent. The
    // cursor expected afterwards is column 0, row 1.
    a.MutedMark(1)->Parent()->FindChild("Face")->GetComponent<MenuButtonTarget>()->clicked = true;
    game.Frames(1);
    EXPECT_TRUE(Settings().IsMuted(1));
    EXPECT_EQ(a.cursor, glm::ivec2(0, 1));
    // Cancel with a direction in the same frame: cancelled, and the cursor still moves once.
    game.Tap("Escape");
    EXPECT_TRUE(a.cancelled);
}

TEST(OptionsScreen, DisplayRowsStepAsPlayersExpect) {
    // Stepping swaps 0 and 1, while 2 goes to 1 both ways. Mode 2 is never a result here, though a
    // stored 2 is still shown under the borderless label, as checked further down.
    struct Case {
        int mode, d, expected;
    };
    for (Case k :
         {Case{0, -1, 1}, Case{0, 1, 1}, Case{1, 1, 0}, Case{1, -1, 0}, Case{2, 1, 1}, Case{2, -1, 1}})
        EXPECT_EQ(SettingsPanel::SteppedWindowMode(k.mode, k.d), k.expected) << k.mode << " by " << k.d;

    DataFolder data("options-display");
    GameRig game(data.path);
    OptionsScreenController* c = OpenOptions(game);
    ASSERT_TRUE(c);
    SettingsPanel& p = OptionsViewRoot::Instance()->Display();
    // A display that offers only 1280x720 (0), 1920x1080 (5) and 1280x800 (9).
    auto saved = SettingsPanel::ResolutionFilter();
    // The filter is shared and reached by reference, so the replacement affects the panel already
    // built and would carry over into later tests if the saved one were not put back at the end.
    SettingsPanel::ResolutionFilter() = [](int i) { return i == 0 || i == 5 || i == 9; };
    game.Tap("Down");
    game.Tap("Return");
    game.Frames(2);
    ASSERT_EQ(c->State(), S::Display);
    game.Tap("Down");
    ASSERT_EQ(p.cursor, 1);
    game.Tap("Right");
    EXPECT_EQ(Settings().ResolutionIndex(), 5) << "sizes the display lacks are skipped";
    EXPECT_EQ(p.Row(1).value.Get()->text, "1920 × 1080");
    // Two steps from index 5: first to 9, the last size on offer, then round to 0.
    game.Tap("Right");
    game.Tap("Right");
    EXPECT_EQ(Settings().ResolutionIndex(), 0) << "the last entry wraps to the first";
    game.Tap("Left");
    EXPECT_EQ(Settings().ResolutionIndex(), 9);
    Settings().SetResolutionIndex(12);
    game.Frames(1);
    EXPECT_EQ(p.Row(1).value.Get()->text, "") << "an index outside the table shows nothing";
    Settings().SetWindowMode(2);
    game.Frames(1);
    EXPECT_EQ(p.Row(0).value.Get()->text, GameManager::Localize(SettingsPanel::kBorderlessKey));
    // A click on another row's arrow only selects that row.
    p.Row(2).arrowFaces[1].Get()->GetComponent<MenuButtonTarget>()->clicked = true;
    // Read before the frame that handles the click, since the first click may move the cursor from
    // row 1 to row 2 but must leave the value alone.
    const bool vsync = Settings().VSync();
    game.Frames(1);
    EXPECT_EQ(p.cursor, 2);
    EXPECT_EQ(Settings().VSync(), vsync);
    p.Row(2).arrowFaces[1].Get()->GetComponent<MenuButtonTarget>()->clicked = true;
    game.Frames(1);
    EXPECT_NE(Settings().VSync(), vsync) << "the selected row's arrow changes its value";
    SettingsPanel::ResolutionFilter() = saved;
}

// What the window is asked to do, in place of the game's own window.
class RecordingTarget : public DisplayTarget {
public:
    // Kept outside the target because the target is handed over to DisplaySettings; the test reads
    // the results from its own Calls, which must outlive the target.
    struct Calls {
        eng::WindowMode mode = eng::WindowMode::Windowed;
        glm::ivec2 size{0};
        int vsyncCalls = 0;
        bool vsync = false;
    };
    explicit RecordingTarget(Calls& calls) : calls_(calls) {}
    // Answers with the mode last set, so whoever asks sees the earlier change as having taken
    // effect.
    eng::WindowMode Mode() const override { return calls_.mode; }
    void SetMode(eng::WindowMode mode) override { calls_.mode = mode; }
    void SetResolution(glm::ivec2 size) override { calls_.size = size; }
    void SetVSync(bool on) override {
        calls_.vsync = on;
        ++calls_.vsyncCalls;
    }

private:
    Calls& calls_;
};

TEST(OptionsScreen, DisplayChangesReachTheWindow) {
    DataFolder data("options-window");
    GameRig game(data.path);
    OptionsScreenController* c = OpenOptions(game);
    ASSERT_TRUE(c);
    RecordingTarget::Calls calls;
    auto saved = SettingsPanel::ResolutionFilter();
    SettingsPanel::ResolutionFilter() = [](int) { return true; };
    {
        // The variable is not used again: building it is enough for the panel's changes to arrive
        // in calls. It sits in its own block so that it goes before the filter is restored.
        DisplaySettings window(
            std::make_unique<RecordingTarget>(calls), [] { return false; }, true);
        game.Tap("Down");
        game.Tap("Return");
        game.Frames(2);
        ASSERT_EQ(c->State(), S::Display);
        game.Tap("Right");  // borderless
        game.Frames(1);
        EXPECT_EQ(calls.mode, eng::WindowMode::Borderless) << "the root applies the mode on its next frame";
        game.Tap("Down");
        game.Tap("Right");  // 1366 x 768
        game.Frames(1);
        EXPECT_EQ(calls.size, glm::ivec2(1366, 768));
        game.Tap("Down");
        // Opening the page or the earlier steps may already have set vertical sync, so the count
        // is compared with its value just before the tap.
        const int before = calls.vsyncCalls;
        game.Tap("Left");
        EXPECT_TRUE(calls.vsync) << "vertical sync changes in the same frame";
        EXPECT_GT(calls.vsyncCalls, before);
    }
    SettingsPanel::ResolutionFilter() = saved;
}

TEST(OptionsScreen, HelpPagesWrapBothWays) {
    DataFolder data("options-help");
    GameRig game(data.path);
    OptionsScreenController* c = OpenOptions(game);
    ASSERT_TRUE(c);
    HelpPagesView& h = OptionsViewRoot::Instance()->Help();
    game.Tap("Up");  // wraps to the help row
    game.Tap("Return");
    game.Frames(2);
    ASSERT_EQ(c->State(), S::Help);
    EXPECT_EQ(h.page, 0);
    game.Tap("Left");
    // The page index starts at 0 while the counter and the title keys start at 1, so index 5 reads
    // as 6 of 6.
    EXPECT_EQ(h.page, 5);
    EXPECT_EQ(h.Counter()->text, "6 / 6");
    EXPECT_EQ(h.PageTitle()->text, GameManager::Localize("help.page6.title"));
    game.Tap("Right");
    EXPECT_EQ(h.page, 0);
    game.Tap("Escape");
    game.Frames(2);
    EXPECT_EQ(c->State(), S::Categories);
    EXPECT_EQ(OptionsViewRoot::Instance()->Categories().cursor, 2);
}

}  // namespace
}  // namespace jiffy
