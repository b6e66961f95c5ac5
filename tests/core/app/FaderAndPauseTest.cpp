/*
 * Steps the screen fader and the pause controller by hand with chosen frame times. Both take
 * requests first and act on them in a later Update, so the tests check the state between the two
 * as well as after. The pause tests also record which changes were reported as audible.
 */
#include <gtest/gtest.h>

#include "core/app/PauseController.h"
#include "core/app/ScreenFader.h"
#include "core/input/PlayerInputState.h"

namespace jiffy {
namespace {

// At this step a fade of half a second takes 30 updates, each worth 1/30 of the cover.
constexpr float kFrame = 1.0f / 60.0f;

TEST(ScreenFader, FadeOutRisesOverItsDurationThenCovers) {
    ScreenFader fader;
    fader.StartFade(FadeState::FadingOut, 0.5f);
    EXPECT_FALSE(fader.IsSettled());
    // Comparing each alpha with the one before checks the slope, not just the end value.
    float last = 0;
    for (int frame = 1; frame <= 29; ++frame) {
        std::optional<float> alpha = fader.Update(kFrame);
        ASSERT_TRUE(alpha);
        EXPECT_NEAR(*alpha - last, 1.0f / 30, 1e-3f) << "frame " << frame;
        last = *alpha;
        EXPECT_FALSE(fader.IsSettled());
    }
    EXPECT_EQ(fader.Update(kFrame), 1.0f);  // the 30th frame reaches full cover
    EXPECT_FALSE(fader.IsSettled());        // Covered is requested, taken by the next update
    EXPECT_EQ(fader.Update(kFrame), 1.0f);
    EXPECT_EQ(fader.State(), FadeState::Covered);
    EXPECT_TRUE(fader.IsSettled());
}

// The first update gives the final alpha; a second one is needed before the state itself changes.
TEST(ScreenFader, ZeroSecondFadesFinishInTheUpdateThatStartsThem) {
    ScreenFader fader;
    fader.StartFade(FadeState::FadingOut, 0);
    EXPECT_EQ(fader.Update(kFrame), 1.0f);
    fader.Update(kFrame);
    EXPECT_EQ(fader.State(), FadeState::Covered);

    fader.StartFade(FadeState::FadingIn, 0);
    // This tests that the optional is empty; an alpha of 0 would still count as a value and fail.
    EXPECT_FALSE(fader.Update(kFrame));  // nothing drawn
    fader.Update(kFrame);
    EXPECT_EQ(fader.State(), FadeState::Clear);
    EXPECT_TRUE(fader.IsSettled());
}

TEST(ScreenFader, ARepeatedFadeInIsDroppedButTakesItsDuration) {
    ScreenFader fader;
    fader.StartFade(FadeState::FadingIn, 1.0f);
    fader.Update(0.5f);  // remaining 0.5 of 1.0
    fader.StartFade(FadeState::FadingIn, 2.0f);
    // A step of 0 reads the alpha without using up any of the remaining time.
    std::optional<float> alpha = fader.Update(0);
    ASSERT_TRUE(alpha);
    EXPECT_NEAR(*alpha, 0.25f, 1e-5f);  // the same remaining time, measured against the new duration

    // Clear first and the fade starts over from covered.
    fader.Clear();
    fader.StartFade(FadeState::FadingIn, 2.0f);
    alpha = fader.Update(0);
    ASSERT_TRUE(alpha);
    EXPECT_NEAR(*alpha, 1.0f, 1e-5f);
}

// A frame of input in which `bit` went down.
PlayerInputState Pressed(int bit) {
    PlayerInputState input;
    input.SetBit(bit);
    input.StepMasks(kFrame);
    return input;
}

// Pausing is allowed here because the start button has no effect otherwise. `sounds` gets one
// entry per audible change, true for a pause and false for its end.
struct PauseRig {
    PauseController pause;
    std::vector<bool> sounds;
    PauseRig() {
        pause.SetAudibleChange([this](bool paused) { sounds.push_back(paused); });
        pause.SetPauseAllowed(true);
    }
};

// The last argument of Update says whether toggling is possible, false standing for a running
// fade. The same pressed frame is passed again and again, so only the lockout and that argument
// can hold a toggle back.
TEST(PauseController, StartTogglesAtMostOncePerLockoutAndNeverDuringAFade) {
    PauseRig rig;
    const PlayerInputState start = Pressed(PauseController::kStartBit);
    const PlayerInputState idle;
    rig.pause.Update(kFrame, &start, true);
    EXPECT_TRUE(rig.pause.Paused());
    EXPECT_TRUE(rig.pause.Changed());
    rig.pause.Update(0.1f, &start, true);  // inside the 0.25 s lockout
    EXPECT_TRUE(rig.pause.Paused());
    // With the 0.1 s before it this makes 0.3 s, past the lockout, so the next press is refused
    // for the fade alone.
    rig.pause.Update(0.2f, &idle, true);
    rig.pause.Update(kFrame, &start, false);  // a fade is running
    EXPECT_TRUE(rig.pause.Paused());
    rig.pause.Update(kFrame, &start, true);
    EXPECT_FALSE(rig.pause.Paused());
    EXPECT_EQ(rig.sounds, (std::vector<bool>{true, false}));

    // The middle mouse button toggles as start does.
    rig.pause.Update(0.3f, &idle, true);
    const PlayerInputState middle = Pressed(PauseController::kMiddleMouseBit);
    rig.pause.Update(kFrame, &middle, true);
    EXPECT_TRUE(rig.pause.Paused());
}

TEST(PauseController, CodeRequestsAreSilentAndForbiddingLeavesThePauseStanding) {
    PauseRig rig;
    rig.pause.Update(kFrame, nullptr, true);
    // Only noted here; the pause begins in the following Update, which also accepts a null input.
    rig.pause.RequestPause(true);
    rig.pause.Update(kFrame, nullptr, true);
    EXPECT_TRUE(rig.pause.Paused());
    EXPECT_TRUE(rig.sounds.empty());

    rig.pause.SetPauseAllowed(false);
    const PlayerInputState start = Pressed(PauseController::kStartBit);
    // A full second is well past the lockout, so the press fails only because pausing is
    // forbidden.
    rig.pause.Update(1.0f, &start, true);
    EXPECT_TRUE(rig.pause.Paused()) << "only code can unpause once pausing is forbidden";
    rig.pause.RequestPause(false);
    rig.pause.Update(kFrame, nullptr, true);
    EXPECT_FALSE(rig.pause.Paused());
}

TEST(PauseController, AForcedPauseIsAudibleOnlyWhenItChangesSomething) {
    PauseRig rig;
    rig.pause.ForcePause();
    rig.pause.Update(kFrame, nullptr, true);
    EXPECT_TRUE(rig.pause.Paused());
    EXPECT_EQ(rig.sounds, (std::vector<bool>{true}));
    // The update that carried out the pause has used up the mark.
    EXPECT_FALSE(rig.pause.Forced());

    rig.pause.ForcePause();  // already paused: no change, no sound, the mark stays
    rig.pause.Update(kFrame, nullptr, true);
    EXPECT_EQ(rig.sounds.size(), 1u);
    EXPECT_TRUE(rig.pause.Forced());
}

}  // namespace
}  // namespace jiffy
