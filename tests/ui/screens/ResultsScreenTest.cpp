// The results screen opened in the whole game as the stage flow opens it: after a run its panel
// records the run and moves between its two choices only; after a course stage the amounts are
// shown with their units. Neither panel can be cancelled.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/CardPartTable.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "save/data/SaveData.h"
#include "stages/actors/AnimationQueue.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/messages/PopupMessageView.h"
#include "ui/screens/StageClearScreenController.h"
#include "ui/views/MenuListViewA.h"
#include "ui/views/RecordsListView.h"

namespace jiffy::test {
namespace {

class ResultsScreen : public ::testing::Test {
protected:
    // Waits for the title so that the tests change the game's fields only after startup is over. A
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        rig = std::make_unique<GameRig>(data.path);
        ASSERT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::Title); }));
    }
    // Requests the results scene and waits for its controller, giving null if it does not appear
    // in time, so callers assert on the pointer. The tests set the run's or stage's fields before
    // this call, because the screen works from them once it opens.
    StageClearScreenController* Open() {
        GameServices::RequestScene(SceneId::Results);
        StageClearScreenController* screen = nullptr;
        rig->Until([&] { return (screen = rig->Find<StageClearScreenController>()) != nullptr; });
        return screen;
    }
    // For a person to look at: build/<preset>/test-output/results/.
    void Shot(const std::string& name) {
        const std::filesystem::path out = std::filesystem::path(JIFFY_TEST_OUTPUT) / "results";
        std::filesystem::create_directories(out);
        std::string error;
        EXPECT_TRUE(rig->Host().Screenshot((out / (name + ".png")).string(), error)) << error;
    }
    // Both accessors dereference globals, so they are usable only while the rig is alive.
    static GameManager& Gm() { return *GameManager::Get(); }
    static UiViewRoot& Ui() { return *GameManager::GetUiRoot(); }

    // Declared before the rig so that it is destroyed after it: members go in reverse order, and
    // the game must be gone before its save folder is.
    DataFolder data{"results-screen"};
    std::unique_ptr<GameRig> rig;
};

TEST_F(ResultsScreen, ARunIsRecordedAndItsPanelMovesBetweenItsTwoChoices) {
    GameManager& gm = Gm();
    gm.RunMode = 1;
    gm.RunOrder.planId = 1;
    // 83.5 seconds is one minute and 23.5 seconds, shown as 1:23.50 and saved as 8350 hundredths.
    gm.RunTime = 83.5f;
    gm.CurrentKind = 2;
    // Taken before the screen opens, since opening it is what pays the reward.
    const uint32_t before = gm.GetPointsTotal();
    StageClearScreenController* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Whatever the run met is announced first; each message is closed.
    for (int i = 0; i < 20 && screen->RunState() != RunResultState::Choice; ++i) {
        rig->Seconds(0.7f);
        if (screen->RunState() == RunResultState::Messages) rig->Tap("Return");
    }
    ASSERT_EQ(screen->RunState(), RunResultState::Choice);
    Shot("run_result");

    MenuListViewA& panel = *Ui().RunResult();
    // On a first finish the time just run is also the best, so both labels read the same.
    EXPECT_EQ(panel.Text("value"), "1:23.50");
    EXPECT_EQ(panel.Text("best"), "1:23.50");
    EXPECT_TRUE(panel.MonthlyBadgeShown() && panel.BestBadgeShown()) << "the plan's first finish";
    const SaveData& save = gm.GetSaveData();
    EXPECT_EQ(save.GetRunRecord(1)->Clears, 1);
    EXPECT_EQ(save.GetRunRecord(1)->Best, 8350);
    EXPECT_EQ(save.CounterC, 1);
    const DrawPlan* plan = GameManager::GetGameDatabase()->drawPlans.Get(1);
    ASSERT_NE(plan, nullptr);
    // At least the plan's reward; points from other sources in the same result may come on top.
    EXPECT_GE(gm.GetPointsTotal(), before + static_cast<uint32_t>(plan->rewardPoints));

    // Two choices: left and right only ever swap them, whichever way they wrap.
    EXPECT_EQ(panel.Cursor(), 1);
    // From 1, Left steps to 0 and a second Left wraps to 1; Right then wraps to 0 and steps back
    // to 1.
    for (const auto& [key, expected] :
         std::vector<std::pair<const char*, int>>{{"Left", 0}, {"Left", 1}, {"Right", 0}, {"Right", 1}}) {
        rig->Tap(key);
        EXPECT_EQ(panel.Cursor(), expected) << key;
    }
    // Cancel is tried before Return, so that when the panel is decided later it can only be Return
    // that did it.
    rig->Tap("Escape");
    rig->Frames(2);
    EXPECT_FALSE(panel.decided) << "there is no cancel";
    rig->Tap("Return");
    EXPECT_TRUE(panel.decided);
    EXPECT_TRUE(rig->Until([&] { return rig->Scene() == static_cast<int>(SceneId::RunSelect); }, 5));
}

TEST_F(ResultsScreen, ACourseStageShowsAmountsAndEarnsMedalsByThem) {
    GameManager& gm = Gm();
    gm.RunMode = 0;
    gm.CurrentKind = 4;
    gm.StageIndex = 0;
    gm.StageAmount = 250;
    // The table counts stages from 1 while StageIndex and the save count from 0, so index 0 goes
    // with record 1 here.
    const StageRecord* record = GameManager::GetGameDatabase()->GetStageRecord(StageKind::Course, 1);
    ASSERT_NE(record, nullptr);
    StageClearScreenController* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Compares by the order of the enum, so a screen already past its messages is accepted too.
    ASSERT_TRUE(rig->Until([&] { return screen->StageState() >= StageResultState::Messages; }, 10));
    RecordsListView& panel = *Ui().StageResult();
    // The expected medals come from the table, so the test follows the thresholds if they are
    // changed.
    const int medals = record->RatingByScore(250);
    EXPECT_EQ(screen->rating, medals);
    EXPECT_EQ(panel.ValueText(), "250 pcs");
    EXPECT_NE(panel.ThresholdText(0).find(std::to_string(record->threshold1)), std::string::npos);
    // Medals fill from the first slot: a rating of 2 shows slots 0 and 1 and leaves slot 2 hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.MedalShown(i), i < medals) << i;
    Shot("course_result");
    EXPECT_EQ(Gm().GetSaveData().GetMedalRating(4, 0), medals);
}

TEST_F(ResultsScreen, QueuedMessagesWaitWhileHeldThenShowOneWindowEachWithTheirReward) {
    MessageQueuePanel* panel = GameServices::CreateMessageQueuePanel();
    ASSERT_NE(panel, nullptr);
    // The queue destroys its own object at the end. The handle can still be asked about it then,
    // where the plain panel pointer would dangle.
    eng::Handle<eng::GameObject> object = &panel->Object();
    // Set before anything is queued and before a frame runs, so no window can open ahead of the
    // check.
    panel->suspended = true;
    panel->Enqueue({MessageKind::RewardIcon, 7, "Seven"});
    panel->Enqueue({MessageKind::RewardFirstWord, 3, "Three"});
    panel->Enqueue({MessageKind::RewardPoints, 50, "Fifty"});
    rig->Frames(5);
    EXPECT_EQ(panel->PendingCount(), 3) << "a held queue opens nothing";
    EXPECT_EQ(panel->CurrentWindow(), nullptr);

    panel->suspended = false;
    rig->Frames(2);
    PopupMessageView& popup = *Ui().PopupMessage();
    // The count includes the message on screen, so it is still 3 after the first window has
    // opened.
    EXPECT_EQ(panel->PendingCount(), 3) << "two waiting and one on screen";
    EXPECT_NE(popup.BodyText().find("Seven"), std::string::npos);
    // The icon's number is padded to three digits: id 7 gives icon_007.
    EXPECT_EQ(popup.RewardIcon(), "art/icons/icon_007");
    EXPECT_TRUE(popup.UnlockFrameShown());
    EXPECT_EQ(popup.ButtonLabel(2), "OK");
    Shot("reward_icon");

    rig->Tap("Return");
    // Gives the closed window time to go and the next one time to open before the text is read.
    rig->Seconds(0.7f);
    EXPECT_NE(popup.BodyText().find("Three"), std::string::npos);
    EXPECT_EQ(popup.RewardWord(), GameManager::Localize(CardPartTable::FirstWordKey(3)));
    // Without this, the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(popup.RewardWord().empty());
    Shot("reward_word");

    rig->Tap("Return");
    rig->Seconds(0.7f);
    EXPECT_NE(popup.BodyText().find("Fifty"), std::string::npos);
    EXPECT_FALSE(popup.RewardShown()) << "points have no picture";
    EXPECT_FALSE(popup.UnlockFrameShown()) << "nor the unlock frame";

    rig->Tap("Return");
    rig->Seconds(0.7f);
    // From here the panel pointer must not be used; only the handle may be asked.
    EXPECT_FALSE(object.Get()) << "the queue removes itself once it runs dry";
}

// The unlock frame plays its own reveal as the popup opens (its stars pop in after the panel) and
// its close as the player confirms.
TEST_F(ResultsScreen, TheUnlockFramePlaysItsRevealAndItsClose) {
    MessageQueuePanel* panel = GameServices::CreateMessageQueuePanel();
    ASSERT_NE(panel, nullptr);
    panel->Enqueue({MessageKind::RewardIcon, 7, "Seven"});
    PopupMessageView& popup = *Ui().PopupMessage();
    ASSERT_TRUE(rig->Until([&] { return popup.UnlockFrameShown(); }, 2));
    AnimationQueue* frame = popup.UnlockFrameQueue();
    ASSERT_NE(frame, nullptr);
    rig->Frames(3);
    ASSERT_NE(frame->GetAnimator(), nullptr);
    // Index 0 names the reveal state and index 1 the close, both looked up on the animator's layer
    // 0.
    const auto playing = [&](int state) {
        return frame->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName(
            PopupMessageView::kUnlockStates[state]);
    };
    EXPECT_TRUE(playing(0));
    const eng::GameObject* star = frame->Object().FindChild("StarLeft");
    ASSERT_NE(star, nullptr);
    // Must be read within the first few frames, while the star is still small; 0.7 seconds later
    // it has grown to full size.
    EXPECT_LT(star->GetTransform().LocalScale().x, 0.5f);
    rig->Seconds(0.7f);
    EXPECT_NEAR(star->GetTransform().LocalScale().x, 1.0f, 0.05f);
    rig->Tap("Return");
    // Checked straight after the key, while the close is still playing.
    EXPECT_TRUE(playing(1));
}

}  // namespace
}  // namespace jiffy::test
