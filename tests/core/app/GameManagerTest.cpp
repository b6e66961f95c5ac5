/*
 * Runs the game manager in a small world and checks the clocks, the capped totals, what input
 * queries answer during a pause, the pointer lock, resolution stepping and the look of the sky.
 * The fixture puts the manager and the application root on one object, and the static queries find
 * them through the installed world. Pause and fade are driven directly through the root, because a
 * request needs an Update before it shows. The look tests build their own world over the real
 * content directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/generic/SingletonWorld.h"
#include "core/input/PointerInputPair.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// Order matters: the world must exist before it is installed, and members are destroyed in
// reverse, so the installation ends before the world does.
struct Manager : ::testing::Test {
    eng::World world;
    SingletonWorld installed{world};
    AppRoot* app = &world.CreateObject("Game").AddComponent<AppRoot>();
    GameManager* gm = &app->Object().AddComponent<GameManager>();

    // Each frame lasts a quarter of a second, so two frames make the 0.5 s expected below.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(0.25f);
    }
};

// Each block brings in one condition that must stop the clock and takes it away again before the
// next, so a failure points to a single cause.
TEST_F(Manager, TheStageClockRunsOnlyWhileThePlayerHasControlOfAnUndecidedStage) {
    Frames(2);
    EXPECT_EQ(gm->StageTime, 0) << "no control yet";
    gm->ControlEnabled = true;
    Frames(2);
    EXPECT_FLOAT_EQ(gm->StageTime, 0.5f);
    EXPECT_FLOAT_EQ(gm->RunTime, 0.5f);

    app->Pause().RequestPause(true);
    // Carries out the request with no time passing.
    app->Pause().Update(0, nullptr, true);
    Frames(20);
    EXPECT_FLOAT_EQ(gm->StageTime, 0.5f) << "paused";
    app->Pause().RequestPause(false);
    app->Pause().Update(0, nullptr, true);

    // Far longer than the one second of frames that follows, so the fade is still running at the
    // check.
    app->Fader().StartFade(FadeState::FadingOut, 30);
    Frames(4);
    EXPECT_FLOAT_EQ(gm->StageTime, 0.5f) << "behind a fade";
    app->Fader().Clear();
    app->Fader().Update(0);

    gm->StageCleared = true;
    Frames(4);
    EXPECT_FLOAT_EQ(gm->StageTime, 0.5f) << "decided";
    gm->StageCleared = false;

    // One frame of 0.25 s would pass the limit by 0.15 s, so landing exactly on it shows the
    // clamp.
    gm->StageTime = gm->RunTime = GameManager::kClockLimit - 0.1f;
    Frames(1);
    EXPECT_FLOAT_EQ(gm->StageTime, GameManager::kClockLimit);
    gm->ResetStageState();
    EXPECT_EQ(gm->StageTime, 0);
    EXPECT_FLOAT_EQ(gm->RunTime, GameManager::kClockLimit) << "a stage reset leaves the run clock";
    EXPECT_FALSE(gm->ControlEnabled);
}

// Tries one past the cap and the cap itself for points, one past it for the bonus, and a step up
// from a counter already full.
TEST_F(Manager, TotalsAndCountersStopAtTheirCaps) {
    gm->SetPointsTotal(1'000'000'000);
    EXPECT_EQ(gm->GetPointsTotal(), 999'999'999u);
    gm->SetPointsTotal(999'999'999);
    EXPECT_EQ(gm->GetPointsTotal(), 999'999'999u);
    gm->SetBonusTotal(1000);
    EXPECT_EQ(gm->GetBonusTotal(), 999u);
    gm->MoveCount = 9999;
    gm->IncrementStageCounter();
    EXPECT_EQ(gm->MoveCount, 9999);
}

TEST_F(Manager, WhilePausedEveryInputQueryAnswersNo) {
    EXPECT_FALSE(GameManager::IsPaused());
    // Stops time without touching the pause controller, to show that either one is enough.
    world.GetTime().timeScale = 0;
    EXPECT_TRUE(GameManager::IsPaused()) << "stopped time counts as paused";
    world.GetTime().timeScale = 1;
    app->Pause().RequestPause(true);
    app->Pause().Update(0, nullptr, true);
    ASSERT_TRUE(GameManager::IsPaused());
    const PlayerInputState* input = GameManager::GetInputFrame();
    ASSERT_TRUE(input);
    // The caller gets the idle frame and not null, so code that reads input needs no special case
    // for a pause.
    EXPECT_EQ(input, &gm->IdleInput());
    for (int bit = 0; bit < 32; ++bit) EXPECT_FALSE(input->IsPressed(bit) || input->IsHeld(bit));
    // The button numbers are still given during a pause; only their state reads as up.
    EXPECT_EQ(GameManager::GetConfirmButton(), 5);
    EXPECT_EQ(GameManager::GetCancelButton(), 7);
}

// The lock needs control, focus and no pause together. Control stays on after it is first given,
// so each later refusal has its own cause.
TEST_F(Manager, TheCursorIsHeldInTheWindowOnlyWhileAStageHasControl) {
    EXPECT_FALSE(app->CursorLockWanted()) << "menus leave the pointer free";
    gm->ControlEnabled = true;
    EXPECT_TRUE(app->CursorLockWanted());
    app->InBackground = true;
    EXPECT_FALSE(app->CursorLockWanted()) << "another program has the focus";
    app->InBackground = false;
    app->Pause().RequestPause(true);
    app->Pause().Update(0, nullptr, true);
    EXPECT_FALSE(app->CursorLockWanted()) << "the pause menu takes the pointer";
}

TEST_F(Manager, AGestureMadeBehindThePauseMenuReachesNoTracker) {
    EXPECT_EQ(GameManager::GetPointerTracker(), nullptr) << "no pointer pair yet";
    auto& pair = world.CreateObject("Pointers").AddComponent<PointerInputPair>();
    pair.Init();
    // Both gestures are set before the pause, so reading None afterwards proves they were hidden
    // and not merely absent.
    pair.MouseTracker()->SetReleaseGesture(PointerGesture::SwipeLeft);
    pair.PointerTracker()->SetReleaseGesture(PointerGesture::Tap);
    EXPECT_EQ(GameManager::GetPointerTracker(), pair.MouseTracker());
    EXPECT_EQ(GameManager::GetSecondPointerTracker(), pair.PointerTracker());

    app->Pause().RequestPause(true);
    app->Pause().Update(0, nullptr, true);
    for (const PointerGestureTracker* t :
         {GameManager::GetPointerTracker(), GameManager::GetSecondPointerTracker()}) {
        // During a pause a tracker is still returned, one without gestures, unlike the null given
        // while no pointer pair exists.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->ReleaseGesture(), PointerGesture::None);
        EXPECT_EQ(t->HeldGesture(), PointerGesture::None);
    }
}

}  // namespace
}  // namespace jiffy

namespace jiffy {
namespace {

TEST(GameManagerDisplay, AdjustedHeightAndResolutionSteppingWrap) {
    // The result is the height of a 1920-wide picture of the same shape: 1920 * 1080 / 2560 = 810,
    // and 1920 * 800 / 1280 = 1200.
    EXPECT_EQ(GameManager::GetAdjustedHeight(1920, 1080), 1080);
    EXPECT_EQ(GameManager::GetAdjustedHeight(2560, 1080), 810);
    EXPECT_EQ(GameManager::GetAdjustedHeight(1280, 800), 1200);

    std::vector<int> tried;
    // Refuses every candidate and notes the order, so the whole search can be seen.
    auto record = [&](int r) {
        tried.push_back(r);
        return false;
    };
    EXPECT_EQ(GameManager::NextSupportedResolution(9, 1, record), 9) << "nothing else usable: stays";
    EXPECT_EQ(tried.front(), 0);
    // Ten resolutions less the current one: the search goes round once and does not try its
    // starting point.
    EXPECT_EQ(tried.size(), 9u);
    tried.clear();
    GameManager::NextSupportedResolution(0, -1, record);
    // Stepping down from 0 wraps to the last index, 9.
    EXPECT_EQ(tried.front(), 9);
    EXPECT_EQ(GameManager::NextSupportedResolution(3, 1, [](int r) { return r == 7; }), 7);
}

}  // namespace
}  // namespace jiffy

namespace jiffy {
namespace {

// The sky a builder asks for by number: 1 is the first of the interface configuration, 0 and any
// number past the table none. A look that a stage brings with it stands over the game's.
TEST(GameManagerLook, SkyNumbersOutsideTheTableTurnTheSkyOffAndAStageLookStandsOver) {
    eng::World world;
    eng::AssetStore assets(std::string(JIFFY_SOURCE_DIR) + "/content");
    world.SetService<eng::AssetStore>(&assets);
    SingletonWorld installed{world};
    AppRoot& app = world.CreateObject("Game").AddComponent<AppRoot>();
    app.Object().AddComponent<GameManager>();
    // The table's size is read from the content, so the number just past its end stays right when
    // skies are added.
    const size_t skies = GameManager::GetGameDatabase()->uiConfig.skyboxMaterials.size();
    ASSERT_GE(skies, 1u);

    eng::RenderSettings* look = GameManager::GameLook();
    ASSERT_NE(look, nullptr);
    // A copy, since `look` points at the live settings that ApplySkybox changes.
    const glm::vec4 defaultTop = look->sky.top;
    GameManager::ApplySkybox(1);
    EXPECT_TRUE(look->skybox);
    EXPECT_NE(look->sky.top, defaultTop) << "the first sky's colours are taken";
    for (int index : {0, -1, static_cast<int>(skies) + 1}) {
        // Turns the sky on again each time, so the false below comes from the index under test and
        // not from the round before.
        GameManager::ApplySkybox(1);
        GameManager::ApplySkybox(index);
        EXPECT_FALSE(look->skybox) << index;
    }
    GameManager::ApplyStageFog();
    EXPECT_TRUE(look->fog);
    EXPECT_EQ(look->fogDensity, GameManager::GetGameDatabase()->uiConfig.fogDensity);

    // Without a stage's own settings the game's look answers; the stage's component takes over as
    // soon as it exists.
    EXPECT_EQ(&eng::RenderSettings::Of(world), look);
    auto& stage = world.CreateObject("Stage").AddComponent<eng::RenderSettings>();
    EXPECT_EQ(&eng::RenderSettings::Of(world), &stage);
    world.Destroy(stage.Object());
    // Runs a frame after Destroy before asking whether the game's look is back.
    world.RunFrame(0.016f);
    EXPECT_EQ(&eng::RenderSettings::Of(world), look);
    world.RemoveService<eng::AssetStore>(&assets);
}

// The pointing hand shown over what takes a click: the theme's picture at cursor size, its hot spot
// on the fingertip, inside the picture.
TEST(GameManagerLook, TheHoverCursorIsTheThemesPointingHand) {
    eng::World world;
    eng::AssetStore assets(std::string(JIFFY_SOURCE_DIR) + "/content");
    world.SetService<eng::AssetStore>(&assets);
    SingletonWorld installed{world};
    AppRoot& app = world.CreateObject("Game").AddComponent<AppRoot>();
    eng::Picture hand;
    // Starts outside the picture, so the checks for 0 or more fail if the hot spot is never
    // written.
    glm::ivec2 hotspot{-1, -1};
    ASSERT_TRUE(app.HoverCursorPicture(hand, hotspot));
    EXPECT_EQ(hand.width, 48);
    EXPECT_EQ(hand.height, 48);
    ASSERT_GE(hotspot.x, 0);
    ASSERT_GE(hotspot.y, 0);
    ASSERT_LT(hotspot.x, hand.width);
    ASSERT_LT(hotspot.y, hand.height);
    int opaque = 0;
    for (int y = 0; y < hand.height; ++y)
        for (int x = 0; x < hand.width; ++x) opaque += hand.At(x, y).a > 128 ? 1 : 0;
    // The bound is 230 of the 2304 pixels in whole numbers, so at least 231 must be more than
    // about half opaque.
    EXPECT_GT(opaque, 48 * 48 / 10) << "a hand, not an empty picture";
}

}  // namespace
}  // namespace jiffy
