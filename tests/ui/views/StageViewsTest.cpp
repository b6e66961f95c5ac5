// The stage's views inside the whole game: the interface binds to its content without a complaint,
// the HUD's gauge and medals, the two-choice lists, the end-of-stage popups' timelines and the pause
// menu's rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/LogCapture.h"
#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/app/PauseController.h"
#include "core/data/StageRecord.h"
#include "core/flow/GameRig.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/SharedFontLabel.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/views/ChildPanelSpawner.h"
#include "ui/views/MenuListViewB.h"
#include "ui/views/MenuListViewC.h"
#include "ui/views/MenuListViewD.h"
#include "ui/views/OverlayPopupView.h"
#include "ui/views/PauseMenuController.h"
#include "ui/views/PopupScreenB.h"
#include "ui/views/PopupScreenC.h"
#include "ui/views/PopupScreenD.h"
#include "ui/views/ProgressHudView.h"
#include "ui/views/PromptPanelView.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::GameRig;

// Bit numbers in the input mask, passed to SetBit through Input::Frame.
constexpr int kUp = 0, kDown = 1, kConfirm = 5, kCancel = 7, kStart = 22;

// Hand-fed input for views that are updated directly, without the game's own input. Tests put an
// empty frame before a press so that the key goes down from a released state.
struct Input {
    PlayerInputState state{0};
    // Each frame starts from nothing held, as the input layer builds its mask afresh.
    void Frame(std::initializer_list<int> bits) {
        state.Reset();
        for (int b : bits) state.SetBit(b);
        // Has to come after the bits are set, since this step works on the finished mask of the
        // frame.
        state.StepMasks(GameRig::kFrame);
    }
};

// One game serves a whole suite, so changes to global state, the world or the fade carry over from
// test to test. A test that destroys its popup or resets the run mode at its end does so for the
// tests after it. PauseMenu derives from this class but is a suite of its own, so GoogleTest runs
// the suite set-up again and gives it a fresh game.
class StageViews : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The log capture comes first so that it hears everything logged while the game starts and
        // the interface binds.
        log = new testing::LogCapture;
        folder = new DataFolder("ui-views");
        game = new GameRig(folder->path);
        ASSERT_TRUE(game->Until([] {
            UiViewRoot* ui = GameManager::GetUiRoot();
            return ui && ui->Bound();
        }));
        // Taken right after binding, so errors that later tests provoke on purpose don't count as
        // binding errors.
        bindErrors = log->Errors();
    }
    static void TearDownTestSuite() {
        // The game goes first, while the folder it was given and the log capture still exist.
        delete game;
        delete folder;
        delete log;
        game = nullptr;
        folder = nullptr;
        log = nullptr;
    }
    void SetUp() override {
        // The sink captures this test object, which GoogleTest destroys after the test while the
        // game lives on. TearDown therefore has to clear it, or a later sound would write into a
        // dead vector.
        CursorMenu::SoundSink() = [this](UiSound s) { sounds.push_back(s); };
    }
    void TearDown() override { CursorMenu::SoundSink() = nullptr; }

    static UiViewRoot& Ui() { return *GameManager::GetUiRoot(); }
    static GameManager& Gm() { return *GameManager::Instance(); }

    static inline testing::LogCapture* log = nullptr;
    static inline DataFolder* folder = nullptr;
    static inline GameRig* game = nullptr;
    static inline int bindErrors = 0;
    // Sounds in the order they were played; it starts empty for each test because the fixture
    // object is new.
    std::vector<UiSound> sounds;
    Input in;
};

TEST_F(StageViews, TheInterfaceBindsEveryViewWithoutAnError) {
    EXPECT_EQ(bindErrors, 0) << (log->Any() ? log->Last() : "");
    EXPECT_NE(Ui().StageHud(), nullptr);
    EXPECT_FALSE(Ui().StageHud()->handle.Applied()) << "every view starts hidden";
}

TEST_F(StageViews, HudGaugeAndMedalsOfATimedStage) {
    ProgressHudView& hud = *Ui().StageHud();
    StageRecord record;
    record.threshold1 = 60;
    record.threshold2 = 45;
    record.threshold3 = 30;
    struct Case {
        float time;
        int rating;
        float fill;
    };
    // With limits of 60, 45 and 30 the gauge is full at time 0 and empty at 95. At 50 it stands at
    // 0.4672, past the first marker (a third of the way) but short of the second (half way), which
    // matches one medal.
    for (Case c : {Case{0, 3, 1.0f}, Case{50, 1, 0.4672f}, Case{95, 0, 0.0f}}) {
        ProgressHudView::Inputs inputs;
        inputs.kind = 2;
        inputs.stageIndex = 11;
        inputs.stageTime = c.time;
        inputs.record = &record;
        inputs.rating = c.rating;
        hud.Refresh(inputs);
        EXPECT_NEAR(hud.GaugeFill(), c.fill, 1e-3f) << "time " << c.time;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(hud.Marker(i).Filled(), i < c.rating) << "time " << c.time << " medal " << i;
        // The index counts from zero and the label from one: 11 reads as Stage 12.
        EXPECT_EQ(hud.StageLabel()->text, "Stage 12");
    }
    // The places fit 320 * (1 - limit / 90): 60 gives 106.667, 45 gives 160 and 30 gives 213.333.
    // A stricter time limit therefore sits further to the right.
    EXPECT_NEAR(hud.Marker(0).X(), 106.667f, 1e-2f);
    EXPECT_NEAR(hud.Marker(1).X(), 160.0f, 1e-2f);
    EXPECT_NEAR(hud.Marker(2).X(), 213.333f, 1e-2f);
    EXPECT_TRUE(hud.handle.Requested());

    // A single stage without a record: logged, and the HUD is not asked for in that frame.
    hud.handle.Apply();
    // The log is shared by the suite, so the check compares with the count just before the call
    // instead of with zero.
    const int errors = log->Errors();
    ProgressHudView::Inputs missing;
    missing.kind = 2;
    hud.Refresh(missing);
    EXPECT_EQ(log->Errors(), errors + 1);
    // The Apply above used up the request left by the loop; without it this would still see that
    // older request.
    EXPECT_FALSE(hud.handle.Requested());
}

TEST_F(StageViews, HudOfTheCourseAndOfRuns) {
    ProgressHudView& hud = *Ui().StageHud();
    StageRecord record;
    record.threshold1 = 100;
    record.threshold2 = 200;
    record.threshold3 = 300;
    ProgressHudView::Inputs course;
    course.kind = 4;
    // Here more is better, so the thresholds rise: 150 passes 100 but not 200. The marker places
    // fit 320 * threshold / 400, which puts 100 at 80 and 300 at 240.
    course.stageAmount = 150;
    course.record = &record;
    course.rating = 1;
    hud.Refresh(course);
    EXPECT_NEAR(hud.GaugeFill(), 0.4006f, 1e-3f);
    EXPECT_NEAR(hud.Marker(0).X(), 80, 1e-3f);
    EXPECT_NEAR(hud.Marker(2).X(), 240, 1e-3f);

    ProgressHudView::Inputs run;
    run.runMode = 1;
    run.planId = 11;
    // The cursor counts from zero, so 2 of 5 picks reads as Stage 3/5. The score shown adds the
    // current stage's amount to the run's total: 1200 + 35 = 1,235.
    run.runCursor = 2;
    run.runPicks = 5;
    run.runScore = 1200;
    run.stageAmount = 35;
    hud.Refresh(run);
    EXPECT_EQ(hud.RunPositionText()->text, "Stage 3/5");
    EXPECT_EQ(hud.RunScoreText()->text, "1,235 pts");
    EXPECT_TRUE(hud.RunScoreObject()->ActiveSelf());
    EXPECT_FALSE(hud.RunTimeObject()->ActiveSelf());
    EXPECT_FALSE(hud.GaugeGroup()->ActiveSelf()) << "no gauge in a run";

    // The same inputs with another plan switch the HUD from score to time. 83.456 seconds is 1
    // minute 23.456, and the hundredths are cut off, not rounded, giving 1:23.45.
    run.planId = 9;
    run.runTime = 83.456f;
    hud.Refresh(run);
    EXPECT_EQ(hud.RunTimeText()->text, "1:23.45");
    EXPECT_TRUE(hud.RunTimeObject()->ActiveSelf());
    EXPECT_FALSE(hud.RunScoreObject()->ActiveSelf());
}

TEST_F(StageViews, ListsMoveOnlyBetweenTheirTwoRealChoices) {
    MenuListViewD& list = *Ui().FailedList();
    list.Open();
    EXPECT_EQ(list.Menu().Button(0)->label->text, "Replay");
    EXPECT_EQ(list.Menu().Button(1)->label->text, "Leave stage");
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        // Releases the key between presses; each Down is then a new press and moves the cursor by
        // one.
        in.Frame({});
        in.Frame({kDown});
        list.Update(in.state);
        seen.push_back(list.Cursor());
    }
    // Down from entry 1 wraps to 0, so five presses alternate and end on 1, the entry that the
    // confirm below decides for.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0, 1}));
    in.Frame({});
    in.Frame({kConfirm});
    EXPECT_TRUE(list.Update(in.state));
    EXPECT_EQ(list.Cursor(), 1);
    // A click after the decision is not taken until the list opens again.
    list.Group().ClearClicked();
    in.Frame({});
    EXPECT_FALSE(list.Update(in.state));

    // The run's list names the run in its header and its second caption.
    Gm().RunMode = 1;
    Gm().RunOrder.planId = 11;
    MenuListViewB& run = *Ui().RunList();
    run.Open();
    EXPECT_TRUE(run.Header()->ActiveSelf());
    EXPECT_EQ(run.Menu().Button(1)->label->text, "Leave run");
    Gm().RunMode = 0;
    run.Open();
    EXPECT_FALSE(run.Header()->ActiveSelf());
}

TEST_F(StageViews, FailAndClearPopupsKeepTheirTimelines) {
    Gm().RunMode = 0;
    PopupScreenB* fail = PopupScreenB::Create();
    ASSERT_NE(fail, nullptr);
    // The two checks bracket the end of the notice: not done at 1.9 seconds, done by 2.1.
    game->Seconds(1.9f);
    EXPECT_FALSE(fail->done);
    EXPECT_TRUE(Ui().FailNotice()->handle.Applied()) << "the single stage's notice shows";
    game->Seconds(0.2f);
    EXPECT_TRUE(fail->done);
    game->World().Destroy(fail->Object());
    // Once the popup is gone nothing asks for the notice any more; it takes the following frames
    // for the hidden state to be applied.
    game->Frames(2);
    EXPECT_FALSE(Ui().FailNotice()->handle.Applied());

    PopupScreenC* clear = PopupScreenC::Create();
    // The opening is bracketed between 0.3 and 0.4 seconds. The root is visible from the start,
    // while the panel needs one more frame after the opening for its request to be applied.
    game->Seconds(0.3f);
    EXPECT_FALSE(clear->opened);
    EXPECT_TRUE(Ui().ClearPopup()->root.Applied());
    EXPECT_FALSE(Ui().ClearPopup()->panel.Applied());
    game->Seconds(0.1f);
    EXPECT_TRUE(clear->opened);
    game->Frames(1);
    EXPECT_TRUE(Ui().ClearPopup()->panel.Applied());
    // Brings the total to a little over 2.3 seconds, just before the end; the next 0.1 passes it.
    game->Seconds(1.9f);
    EXPECT_FALSE(clear->done);
    game->Seconds(0.1f);
    EXPECT_TRUE(clear->done) << "done 2.36 s after the end";
    game->World().Destroy(clear->Object());
    game->Frames(2);
}

TEST_F(StageViews, TheFailedStageChoiceFadesOutAndHandsBackTheChosenEntry) {
    Gm().RunMode = 0;
    ChildPanelSpawner* spawner = ChildPanelSpawner::Create();
    ASSERT_NE(spawner, nullptr);
    game->Frames(3);
    MenuListViewD& list = *Ui().FailedList();
    EXPECT_TRUE(list.Handle().Applied()) << "the single stage's list is shown";
    EXPECT_FALSE(Ui().RunList()->Handle().Applied());
    EXPECT_EQ(list.Cursor(), 0) << "it opens on replay";
    // A click on leave decides for it although the cursor is on replay.
    list.Menu().Button(1)->Object().FindChild("Face")->GetComponent<MenuButtonTarget>()->clicked = true;
    // One frame takes the click and marks the button as decided; the fade is checked only after
    // the next one.
    game->Frames(1);
    EXPECT_EQ(list.Menu().Button(1)->CurrentState(), "Decided");
    game->Frames(1);
    EXPECT_TRUE(GameServices::IsFading()) << "the fade starts in the frame after the choice";
    EXPECT_FALSE(spawner->done);
    ASSERT_TRUE(game->Until([&] { return spawner->done; }, 2));
    EXPECT_EQ(spawner->choice, 1);
    EXPECT_EQ(AppRoot::Instance()->Fader().State(), FadeState::Covered) << "covered when the stage is left";
    EXPECT_TRUE(list.Handle().Applied()) << "the list stays under the fade";
    game->World().Destroy(spawner->Object());
    // The fade covers the screen of the shared game, so it is cleared before the next test runs.
    GameServices::ClearFade();
    game->Frames(2);
    EXPECT_FALSE(list.Handle().Applied());
}

TEST_F(StageViews, TheStagePromptNamesTheStageAndWaitsForTheLiveConfirm) {
    Gm().RunMode = 0;
    // The kind and index have to be set before Create, which looks up the stage's definition and
    // returns null when there is none, as index 4000 shows below.
    Gm().CurrentKind = 2;
    Gm().StageIndex = 0;
    PopupScreenD* prompt = PopupScreenD::Create();
    ASSERT_NE(prompt, nullptr);
    // Pausing the real game proves that the prompt keeps running and reacting while the stage
    // stands still.
    AppRoot::Instance()->Pause().RequestPause(true);
    game->Seconds(1);
    PromptPanelView& view = *Ui().StagePrompt();
    EXPECT_TRUE(view.root.Applied()) << "shown while the game is paused";
    EXPECT_FALSE(view.Name().empty());
    EXPECT_FALSE(prompt->done) << "no time limit";
    // The key goes through the game's own input here, not through the hand-fed Input of the
    // fixture.
    game->Tap("Return");
    EXPECT_TRUE(prompt->confirmed);
    // The checks at 0.4 and 0.6 seconds after the confirm bracket the half second before the
    // prompt is done.
    game->Seconds(0.4f);
    EXPECT_FALSE(prompt->done);
    game->Seconds(0.2f);
    EXPECT_TRUE(prompt->done) << "half a second after the confirm";
    game->World().Destroy(prompt->Object());
    AppRoot::Instance()->Pause().RequestPause(false);
    game->Frames(3);
    EXPECT_FALSE(view.root.Applied());

    Gm().StageIndex = 4000;
    EXPECT_EQ(PopupScreenD::Create(), nullptr) << "no definition, no prompt";
}

// The pause menu over its own pause controller, fed frame by frame.
class PauseMenu : public StageViews {
protected:
    // One frame in fixed order: apply the last requests, feed the keys, update the pause, then
    // step the menu with the result. Applying first uses up the old request, so Requested()
    // afterwards tells whether this very step asked for the list. A test that skipped it would see
    // stale requests.
    void Frame(std::initializer_list<int> bits, bool fading = false) {
        list().ApplyVisibility();  // the interface root's pass of the frame before
        in.Frame(bits);
        pause.Update(GameRig::kFrame, &in.state, true);
        last = menu->Step(pause, list(), in.state, false, fading);
    }
    MenuListView& list() { return *Ui().PauseList(); }
    void SetUp() override {
        StageViews::SetUp();
        // These tests call Step themselves and never run the game's frames, so the menu and its
        // pause controller move only through Frame.
        Gm().RunMode = 0;
        menu = &game->World().CreateObject("PauseMenu").AddComponent<PauseMenuController>();
        pause.SetPauseAllowed(true);
        pause.MenuAllowed = true;
        // An empty first frame lets the tests start with no key held.
        Frame({});
    }
    void TearDown() override {
        // The world outlives the test, so the menu object is removed by hand.
        game->World().Destroy(menu->Object());
        StageViews::TearDown();
    }
    // Presses and releases Start, which takes two frames. Afterwards last holds the action of the
    // release frame.
    void Pause() {
        Frame({kStart});
        Frame({});
    }

    // A controller of the fixture's own, separate from the one in AppRoot, so the lockout and the
    // permissions start anew in each test.
    PauseController pause;
    PauseMenuController* menu = nullptr;
    PauseMenuController::Action last = PauseMenuController::Action::None;
};

TEST_F(PauseMenu, OpensOnEntryZeroAndEitherDirectionToggles) {
    Pause();
    ASSERT_TRUE(pause.Paused());
    EXPECT_EQ(menu->CurrentPhase(), PauseMenuController::Phase::Open);
    EXPECT_EQ(menu->cursor, 0);
    EXPECT_TRUE(list().Handle().Requested());
    Frame({kUp});
    EXPECT_EQ(menu->cursor, 1);
    Frame({});
    Frame({kDown});
    EXPECT_EQ(menu->cursor, 0);
    Frame({});
    // Drops the sounds of the earlier moves so that the last check counts only the frame with both
    // directions.
    sounds.clear();
    Frame({kUp, kDown});
    EXPECT_EQ(menu->cursor, 0);
    // Up and Down in one frame leave the cursor on 0 and play the cursor sound once, not twice.
    EXPECT_EQ(sounds, std::vector<UiSound>{UiSound::Cursor});
}

TEST_F(PauseMenu, AChoiceWaitsForTheFadeThenLeavesOnceWithPausingDisallowed) {
    Pause();
    // The list belongs to the shared interface, so clicks left from before are dropped first;
    // otherwise they could decide in place of the one set below.
    list().Group().ClearClicked();
    auto* leave = list().Menu().Button(1)->Object().FindChild("Face")->GetComponent<MenuButtonTarget>();
    leave->clicked = true;
    Frame({});
    EXPECT_EQ(last, PauseMenuController::Action::StartLeaving);
    EXPECT_EQ(menu->cursor, 1) << "the click chooses its entry although the cursor was on replay";
    // While fading is reported as true the menu returns no action, however many frames pass. The
    // first frame without it returns Leave, and the one after that returns None again.
    for (int i = 0; i < 20; ++i) {
        Frame({}, true);
        EXPECT_EQ(last, PauseMenuController::Action::None);
        EXPECT_TRUE(list().Handle().Requested()) << "the list stays while the screen fades";
    }
    Frame({});
    EXPECT_EQ(last, PauseMenuController::Action::Leave);
    Frame({});
    EXPECT_EQ(last, PauseMenuController::Action::None) << "the stage is left once";
    EXPECT_FALSE(pause.Paused());
    EXPECT_FALSE(pause.Allowed());
    Frame({kStart});
    EXPECT_FALSE(pause.Paused()) << "the pause toggle stays off while the stage goes";
}

TEST_F(PauseMenu, CancelResumesAndTheLockoutHoldsOffAnImmediatePause) {
    Pause();
    // Moves the cursor to the leave entry first, which shows that cancel resumes whatever entry is
    // highlighted, and that the next pause starts on entry 0 again.
    Frame({kUp});
    Frame({});
    Frame({kCancel});
    EXPECT_EQ(last, PauseMenuController::Action::Resume);
    // Resume is reported one frame before the pause state is checked, giving the controller an
    // update in which to act on it.
    Frame({});
    EXPECT_FALSE(pause.Paused());
    EXPECT_FALSE(list().Handle().Requested()) << "the list is no longer asked for";
    Frame({kStart});
    EXPECT_FALSE(pause.Paused()) << "within the 0.25 s lockout the toggle does nothing";
    // Lets the lockout run out; a pause pressed earlier would be ignored like the one above.
    for (int i = 0; i < 20; ++i) Frame({});
    Pause();
    EXPECT_TRUE(pause.Paused());
    EXPECT_EQ(menu->cursor, 0) << "every pause opens on replay";
}

TEST_F(PauseMenu, TheMouseResumesByTheRightButtonOrTheResumeHint) {
    for (bool hint : {false, true}) {
        // The second round follows a resume, so it has to wait out the lockout before Start works
        // again.
        for (int i = 0; i < 20; ++i) Frame({});
        Pause();
        ASSERT_EQ(menu->CurrentPhase(), PauseMenuController::Phase::Open);
        if (hint) {
            auto* t = list()
                          .Handle()
                          .Target()
                          ->FindChild("Panel/Hints/Resume/Label")
                          ->GetComponent<MenuButtonTarget>();
            // The hint has to accept input while the list is open, or setting its click flag by
            // hand would prove nothing about the real mouse.
            ASSERT_TRUE(t && t->TakesInput());
            t->clicked = true;
            Frame({});
        } else {
            Frame({CursorMenu::kRightMouseBit});
        }
        EXPECT_EQ(last, PauseMenuController::Action::Resume) << (hint ? "the hint" : "the right button");
        Frame({});
        EXPECT_FALSE(pause.Paused());
    }
}

TEST_F(PauseMenu, NeverOpensWhileTheStageForbidsIt) {
    // Pausing and opening the menu have separate permissions. With only the menu forbidden, Start
    // still pauses, but the phase stays Idle, the list is not requested and a confirm has no
    // effect.
    pause.MenuAllowed = false;
    Pause();
    EXPECT_TRUE(pause.Paused());
    EXPECT_EQ(menu->CurrentPhase(), PauseMenuController::Phase::Idle);
    EXPECT_FALSE(list().Handle().Requested());
    Frame({kConfirm});
    EXPECT_EQ(last, PauseMenuController::Action::None);
}

}  // namespace
}  // namespace jiffy
