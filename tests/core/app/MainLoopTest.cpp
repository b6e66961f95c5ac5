/*
 * Runs an AppRoot in a small world and checks how it turns frame lengths into frame time, 3D
 * physics steps and a time scale. RunFrame supplies the frame length, StepPhysics spends it in
 * fixed steps, and UpdateTimeAndPhysics picks the time scale and says whether 2D physics stand
 * still. The hooks set by the fixture simulate nothing: they count 3D steps and record each 2D
 * stop flag, which the tests then read.
 */
#include <gtest/gtest.h>

#include "core/app/AppRoot.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// The main loop's time and physics rules on an application root whose physics are counted.
struct MainLoop : ::testing::Test {
    eng::World world;
    AppRoot* app = nullptr;
    int steps3D = 0;
    std::vector<bool> stopped2D;
    // The answer the second hook gives when asked whether 3D physics are stepped by hand; false
    // must keep StepPhysics from stepping.
    bool scripted3D = true;

    void SetUp() override {
        app = &world.CreateObject("Game").AddComponent<AppRoot>();
        app->SetPhysicsHooks({[this](bool s) { stopped2D.push_back(s); }, [this] { return scripted3D; },
                              [this](float) { ++steps3D; }});
    }
    eng::Time& T() { return world.GetTime(); }
};

TEST_F(MainLoop, StoppedTimeUsesTheRealFrameCappedAtAThirtieth) {
    T().timeScale = 0;
    world.RunFrame(0.2f);
    EXPECT_FLOAT_EQ(app->FrameTime(), AppRoot::kStoppedFrameCap);
    world.RunFrame(0.01f);
    EXPECT_FLOAT_EQ(app->FrameTime(), 0.01f);
    app->StepPhysics();
    EXPECT_EQ(steps3D, 0) << "no physics while time stands";

    T().timeScale = 1;
    world.RunFrame(0.2f);
    EXPECT_FLOAT_EQ(app->FrameTime(), 0.2f);
}

TEST_F(MainLoop, AtMostFiveStepsAFrameAndTheBacklogIsDropped) {
    T().fixedDeltaTime = 0.02f;
    // 0.2 s holds ten steps of 0.02 s; five run, which uses 0.1 s.
    world.RunFrame(0.2f);
    app->StepPhysics();
    EXPECT_EQ(steps3D, 5);
    EXPECT_FLOAT_EQ(app->PhysicsTime, 0) << "the 0.1 s left over is logged and dropped";

    steps3D = 0;
    // One step of 0.02 s fits, and unlike a dropped backlog the 0.01 s left is carried over in
    // PhysicsTime.
    world.RunFrame(0.03f);
    app->StepPhysics();
    EXPECT_EQ(steps3D, 1);
    EXPECT_NEAR(app->PhysicsTime, 0.01f, 1e-5f);

    // Paused, or with 3D physics stepping itself, nothing is simulated by hand.
    steps3D = 0;
    app->Pause().RequestPause(true);
    app->Pause().Update(0, nullptr, true);
    app->StepPhysics();
    // Cleared before the pause is lifted, so the second StepPhysics is held back by the hook's
    // answer alone.
    scripted3D = false;
    app->Pause().RequestPause(false);
    app->Pause().Update(0, nullptr, true);
    app->StepPhysics();
    EXPECT_EQ(steps3D, 0);
}

TEST_F(MainLoop, SpeedKeysScaleTimeOnlyWhenEnabled) {
    struct Case {
        bool enabled, slow, fast;
        float scale;
    };
    // Both keys together give 1, like no key. One app serves all the cases, so the 4 left by the
    // third must be brought back to 1 by the fourth.
    for (const Case& c :
         {Case{true, false, false, 1}, Case{true, true, false, 0.25f}, Case{true, false, true, 4},
          Case{true, true, true, 1}, Case{false, false, true, 1}}) {
        PlayerInputState input;
        if (c.slow) input.SetBit(AppRoot::kSlowBit);
        if (c.fast) input.SetBit(AppRoot::kFastBit);
        input.StepMasks(1.0f / 60);
        app->SpeedKeysEnabled = c.enabled;
        app->UpdateTimeAndPhysics(&input);
        EXPECT_FLOAT_EQ(T().timeScale, c.scale) << c.enabled << c.slow << c.fast;
    }
}

TEST_F(MainLoop, LockoutFramesStopTimeAndTwoDPhysicsForTenFrames) {
    app->StartInputLockout();
    // The lockout is counted in calls of UpdateTimeAndPhysics, not in seconds: no world frame runs
    // here, and the first call after the count restores the scale.
    for (int i = 0; i < AppRoot::kLockoutFrameCount; ++i) {
        app->UpdateTimeAndPhysics(nullptr);
        EXPECT_EQ(T().timeScale, 0) << "frame " << i;
        EXPECT_TRUE(stopped2D.back());
    }
    app->UpdateTimeAndPhysics(nullptr);
    EXPECT_EQ(T().timeScale, 1);
    EXPECT_FALSE(stopped2D.back());

    // A pause stops 2D physics but leaves the time scale at 1.
    app->Pause().RequestPause(true);
    app->Pause().Update(0, nullptr, true);
    app->UpdateTimeAndPhysics(nullptr);
    EXPECT_EQ(T().timeScale, 1);
    EXPECT_TRUE(stopped2D.back());
}

}  // namespace
}  // namespace jiffy
