/*
 * Drives a StageBuilder through entry, clear, failure, retry and stopped time inside a whole
 * running game, by setting flags on GameManager and stepping frames. RecordingBuilder notes the
 * hooks the base class calls in g_events, and the LifeCycle fixture puts that builder on the root
 * of the shared stage scene. A test begins with the builder added but not yet started, so it has
 * to step frames before looking at anything the start produces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/PauseController.h"
#include "core/flow/GameRig.h"
#include "core/flow/ScenePrefabLoader.h"
#include "engine/scene/World.h"
#include "stages/builders/StageBuilder.h"
#include "ui/views/ChildPanelSpawner.h"
#include "ui/views/PopupScreenB.h"
#include "ui/views/PopupScreenC.h"
#include "ui/views/PopupScreenD.h"

namespace jiffy::test {
namespace {

// Emptied in SetUp and appended to by the hooks, so the order of entries is the order of calls and
// back() is the latest one.
std::vector<std::string> g_events;

// The smallest builder: the shared life cycle with a stage of one object, recording what the life
// cycle asks of it.
class RecordingBuilder : public StageBuilder {
public:
    // Static, so a test can still read it once the scene has been left and the builder pointer may
    // no longer be used.
    static inline bool slotFilled = false;

protected:
    StageBuilderSettings Settings() const override {
        StageBuilderSettings s;
        s.stageKind = 1;
        return s;
    }
    void SetSlot(GameManager&, bool filled) override {
        slotFilled = filled;
        g_events.push_back(filled ? "slot" : "slot emptied");
    }
    void OnBuilderStart() override { g_events.push_back("start"); }
    // Samples ControlEnabled at the moment of the call. If control came first the entry would read
    // "spawned after control", and the exact comparison in the enter test would fail.
    void OnStageSpawned() override {
        const bool control = GameManager::Instance()->ControlEnabled;
        g_events.push_back(std::string(StageInstance ? "spawned" : "nothing spawned") +
                           (control ? " after control" : ""));
    }
};

struct LifeCycle : ::testing::Test {
    // The folder is declared before the rig because the rig is built from its path; destruction
    // runs in reverse, so the game goes before its data.
    DataFolder data{"life-cycle"};
    GameRig rig{data.path};
    GameManager* gm = nullptr;
    PauseController* pause = nullptr;
    RecordingBuilder* builder = nullptr;

    ScenePrefabLoader& Loader() { return *rig.Find<AppRoot>()->FirstLoader(); }
    // Boots to the title, then enters the shared stage scene and makes its root the test's builder.
    void SetUp() override {
        g_events.clear();
        ASSERT_TRUE(rig.Until([&] { return rig.Scene() == static_cast<int>(SceneId::Title); }));
        gm = rig.Find<GameManager>();
        pause = &rig.Find<AppRoot>()->Pause();
        gm->CurrentKind = 1;
        gm->RunMode = 0;
        gm->StageIndex = 0;
        // A leftover time and failed flag, set on purpose: the enter test can only show that the
        // start resets them if they are not already 0 and false.
        gm->StageTime = 12;
        gm->StageFailed = true;
        GameServices::RequestScene(SceneId::StageShared);
        // The scene number alone is not enough: the loader must be idle too before its children
        // are searched for the screen.
        ASSERT_TRUE(rig.Until(
            [&] { return rig.Scene() == static_cast<int>(SceneId::StageShared) && !Loader().Busy(); }));
        eng::GameObject* root = rig.World().FindByPath("Game/Loaders");
        ASSERT_TRUE(root);
        eng::GameObject* screen = nullptr;
        for (auto* s : {root}) {
            for (const auto& loader : s->Children()) {
                for (const auto& child : loader->Children()) {
                    if (child->Name() == "StageSharedScreen") screen = child.get();
                }
            }
        }
        ASSERT_TRUE(screen);
        // The scene's own builders (each kind's on a child of its own) make way for the test's.
        for (const auto& child : screen->Children()) rig.World().Destroy(*child);
        builder = &screen->AddComponent<RecordingBuilder>();
        // Set before any frame runs, so the list is filled by the time the builder starts.
        builder->stagePrefabs = {"prefabs/stages/board/power_label"};
    }
};

TEST_F(LifeCycle, EnterHandsOverControlOnlyOnceTheStageStands) {
    rig.Frames(1);  // Start
    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(g_events[0], "slot");
    EXPECT_EQ(g_events[1], "start");
    EXPECT_TRUE(RecordingBuilder::slotFilled);
    EXPECT_FALSE(gm->StageFailed) << "the builder's start clears the flags";
    EXPECT_EQ(gm->StageTime, 0) << "and resets the stage state";
    EXPECT_FALSE(gm->ControlEnabled);
    ASSERT_TRUE(rig.Until([&] { return gm->ControlEnabled; }, 1));
    EXPECT_EQ(g_events.back(), "spawned") << "the stage stands before the player gets control";
    EXPECT_TRUE(pause->MenuAllowed);
    rig.Frames(2);
    EXPECT_TRUE(pause->Allowed());
    EXPECT_EQ(gm->StageTime, 0) << "the clock waits for the fade-in";
    ASSERT_TRUE(rig.Until([] { return GameServices::IsFadeSettled(); }));
    // Counted from the settled fade, so one second of play should read about 1.0; the tolerance
    // covers a few frames.
    rig.Seconds(1);
    EXPECT_NEAR(gm->StageTime, 1.0f, 0.05f);
}

TEST_F(LifeCycle, ClearShowsTheBannerThenThePromptPausedThenLeaves) {
    rig.Frames(3);
    gm->StageCleared = true;  // during the fade-in: acted on only once it has settled
    rig.Frames(2);
    EXPECT_FALSE(builder->Ended);
    ASSERT_TRUE(rig.Until([&] { return builder->Ended; }));
    EXPECT_TRUE(builder->ClearBanner);
    EXPECT_FALSE(builder->FailBanner);
    rig.Frames(1);
    EXPECT_FALSE(pause->Allowed()) << "no pause once the stage is over";
    ASSERT_TRUE(rig.Until([&] { return static_cast<bool>(builder->ClearPrompt); }));
    rig.Frames(2);
    EXPECT_TRUE(pause->Paused()) << "the stage's actors freeze behind the prompt";
    EXPECT_FALSE(pause->MenuAllowed);
    rig.Seconds(0.5f);
    rig.Tap("Return");
    // Holds while Results is loading and also once the scene number is 10, so a load that
    // completes between two checks is not missed.
    ASSERT_TRUE(rig.Until([&] { return Loader().LoadingId() == SceneId::Results || rig.Scene() == 10; }, 5));
    rig.Frames(2);
    EXPECT_FALSE(RecordingBuilder::slotFilled) << "leaving empties the builder's slot";
    EXPECT_FALSE(pause->Paused()) << "and releases the pause";
    EXPECT_FALSE(gm->ControlEnabled);
}

TEST_F(LifeCycle, AClearInARunShowsOnlyTheBanner) {
    // Changed before the first frame, so the builder starts with the run already on.
    gm->RunMode = 1;
    ASSERT_TRUE(rig.Until([&] { return gm->ControlEnabled && GameServices::IsFadeSettled(); }));
    gm->StageCleared = true;
    ASSERT_TRUE(rig.Until([&] { return builder->Ended; }));
    // Accepts a banner that is gone as well as one marked done; the empty check comes first so
    // that done is never read through an empty reference.
    ASSERT_TRUE(rig.Until([&] { return !builder->ClearBanner || builder->ClearBanner->done; }, 5));
    rig.Frames(2);
    EXPECT_FALSE(builder->ClearPrompt);
    EXPECT_FALSE(pause->Paused());
    // No key is pressed in this test, so the stage has to leave by itself.
    ASSERT_TRUE(rig.Until([&] { return !RecordingBuilder::slotFilled; }, 3)) << "on to the run's next stage";
}

TEST_F(LifeCycle, FailShowsTheBannerThenTheChoiceAndRetryReplaysTheStage) {
    ASSERT_TRUE(rig.Until([&] { return gm->ControlEnabled && GameServices::IsFadeSettled(); }));
    gm->StageFailed = true;
    ASSERT_TRUE(rig.Until([&] { return builder->Ended; }));
    EXPECT_TRUE(builder->FailBanner);
    EXPECT_FALSE(builder->ClearBanner);
    rig.Tap("P");
    EXPECT_FALSE(pause->Paused()) << "the pause button does nothing once the stage is over";
    ASSERT_TRUE(rig.Until([&] { return static_cast<bool>(builder->RetryPanel); }, 5));
    // Holds the stage time, whatever its name suggests. The later comparison is exact, so a single
    // tick of the clock during the panel or the retry would fail it.
    const float musicCheck = gm->StageTime;
    rig.Seconds(0.5f);
    rig.Tap("Return");  // the first choice: retry
    ASSERT_TRUE(rig.Until([&] { return !RecordingBuilder::slotFilled; }, 5));
    EXPECT_EQ(Loader().LoadingId() == SceneId::StageShared || rig.Scene() == 16, true);
    EXPECT_TRUE(GameManager::IsStageMusicPlaying(1)) << "a retry keeps the stage music";
    // Read as soon as the slot is emptied, because the start of a new builder would set the time
    // back to 0.
    EXPECT_EQ(gm->StageTime, musicCheck) << "the clock stood still once the stage was decided";
    EXPECT_EQ(g_events.back(), "slot emptied");
}

TEST_F(LifeCycle, StoppedTimeHoldsThePlayLoop) {
    ASSERT_TRUE(rig.Until([&] { return gm->ControlEnabled && GameServices::IsFadeSettled(); }));
    AppRoot& app = *rig.Find<AppRoot>();
    app.LockoutFrames = 30;  // a lost pad's lockout stops time
    rig.Frames(1);
    gm->StageCleared = true;
    // With the frame above, 21 of the 30 lockout frames have passed, so the clear must still be
    // waiting.
    rig.Frames(20);
    EXPECT_FALSE(builder->Ended);
    ASSERT_TRUE(rig.Until([&] { return builder->Ended; }, 1));
    // Together with the wait above, this shows the clear was acted on only after the lockout had
    // run down.
    EXPECT_EQ(app.LockoutFrames, 0);
}

}  // namespace
}  // namespace jiffy::test
