#include <gtest/gtest.h>

#include "SortRig.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/GameObject.h"
#include "stages/sort/ReactionActor.h"
#include "stages/sort/SlotEntryB.h"
#include "stages/sort/SlotListB.h"
#include "stages/sort/SlotRowB.h"
#include "stages/sort/SortContainerB.h"
#include "stages/sort/SortPuzzleB.h"

namespace jiffy::test {
namespace {

constexpr int Navy = 1, Red = 3, Green = 4, Blue = 5;
using State = SortPuzzleState;

struct Amounts : ::testing::Test {
    SortRig rig{"sort-amounts"};
    SortPuzzleB& Puzzle() { return *rig.Amounts()->Puzzle; }
    SortContainerB& Jar(int i) { return *rig.Amounts()->SlotList->Get(i); }
    bool Enabled(int i) { return rig.Amounts()->SlotRow->Get(i)->IsEnabled(); }
    void Pour(int from, int to) {
        rig.Choose(Puzzle(), from);
        rig.Choose(Puzzle(), to);
    }
    bool Choosing() { return Puzzle().State() == State::ChooseSource; }
};

TEST_F(Amounts, JarsFillBandByBandFromTheRecord) {
    ASSERT_TRUE(rig.Enter("amounts", {{Red, Red, Blue}, {1, 2, 3, 4, 5, 6}, {}}));
    SortStageBuilderB& b = *rig.Amounts();
    EXPECT_EQ(b.ContainerCount, 3);
    // Equal neighbours merge into one band; entries past the fourth are ignored.
    EXPECT_EQ(Jar(0).SegmentAmount(0), 500);
    EXPECT_EQ(Jar(0).SegmentColour(0), Red);
    EXPECT_EQ(Jar(0).SegmentAmount(1), 250);
    EXPECT_EQ(Jar(0).GetTopColour(), Blue);
    EXPECT_EQ(Jar(1).GetAmount(), 1000);
    EXPECT_EQ(Jar(1).GetTopColour(), 4);
    // An empty jar still stands; the jars past the level's count do not.
    EXPECT_TRUE(Jar(2).Object().ActiveSelf());
    EXPECT_EQ(Jar(2).GetAmount(), 0);
    EXPECT_FALSE(Jar(3).Object().ActiveSelf());
    EXPECT_FALSE(b.SlotRow->Get(3)->Object().ActiveSelf());
    // At rest a jar's root stands 50 left of its slot.
    EXPECT_FLOAT_EQ(Jar(1).baseX, SortContainerB::GetSlotX(1, 3));
    EXPECT_FALSE(Jar(1).IsFlipped());
}

TEST_F(Amounts, ARunPoursOnlyOntoAnEmptyJarOrTheSameColourWithRoom) {
    // 250 red over 500 blue, then: empty, red with room, red without room, green.
    ASSERT_TRUE(rig.Enter("amounts", {{Blue, Blue, Red}, {}, {Red}, {Red, Red, Red, Red}, {Green}}));
    EXPECT_EQ(Puzzle().GetTopRun(0), 250);
    rig.Choose(Puzzle(), 0);
    ASSERT_EQ(Puzzle().State(), State::ChooseTarget);
    EXPECT_TRUE(Enabled(0)) << "the source keeps its entry, to put it back";
    EXPECT_TRUE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_FALSE(Enabled(3));
    EXPECT_FALSE(Enabled(4));
    // The cursor skips what cannot take the run.
    rig.Rig().Tap("Right");
    rig.Rig().Tap("Right");
    EXPECT_EQ(Puzzle().cursor, 2);
    rig.Rig().Tap("Right");
    EXPECT_EQ(Puzzle().cursor, 0);
    // Confirming the source again puts it back.
    rig.Rig().Tap("Return");
    EXPECT_TRUE(rig.Rig().Until([&] { return Choosing(); }, 1));
    EXPECT_EQ(rig.Amounts()->SlotRow->Get(0)->mode, SlotEntryMode::Idle);
    EXPECT_FALSE(Enabled(1)) << "an empty jar cannot be chosen to pour from";
}

TEST_F(Amounts, APourThatLeavesNoPourFailsTheStage) {
    // After blue goes onto blue: 750 red, 500 red, 1000 blue, and no run fits anywhere.
    ASSERT_TRUE(rig.Enter("amounts", {{Red, Red, Red}, {Red, Red, Blue}, {Blue, Blue, Blue}}));
    Pour(1, 2);
    ASSERT_TRUE(rig.Rig().Until([&] { return Puzzle().State() == State::Stuck; }, 10));
    EXPECT_FALSE(rig.Manager().ControlEnabled);
    EXPECT_FALSE(rig.Manager().StageFailed) << "the figure reacts first";
    rig.Rig().Frame();
    EXPECT_EQ(rig.Amounts()->Reactions->State(), ReactionState::Stuck);
    rig.Rig().Seconds(1.45f);
    EXPECT_FALSE(rig.Manager().StageFailed);
    EXPECT_TRUE(rig.Rig().Until([&] { return rig.Manager().StageFailed; }, 0.2f));
    EXPECT_FALSE(rig.Manager().StageCleared);
}

TEST_F(Amounts, SortingEveryColourIntoOneJarClearsIt) {
    ASSERT_TRUE(rig.Enter("amounts", {{Red, Red, Red}, {Red}, {Navy}}));
    Pour(1, 0);
    ASSERT_TRUE(rig.Rig().Until([&] { return rig.Manager().StageCleared; }, 10));
    EXPECT_EQ(rig.Manager().SortTopColours, (std::vector<int>{Red, 0, Navy}));
    EXPECT_EQ(rig.Amounts()->Reactions->State(), ReactionState::Solved);
    EXPECT_EQ(Jar(0).GetAmount(), 1000);
    EXPECT_EQ(Jar(1).GetAmount(), 0);
}

// A run of 750 pours at 250 a second, slower by the speed divisor; the jar tilts from the base of its
// amount before the pour to the base of what is left.
TEST_F(Amounts, PourTimeFollowsTheSpeedAndTheTiltFollowsTheAmount) {
    struct Case {
        float divisor;
        float seconds;
    };
    for (const Case c : {Case{1, 3}, Case{2, 6}}) {
        SCOPED_TRACE(c.divisor);
        rig.Database().sortSettingsB.speedDivisor = c.divisor;
        ASSERT_TRUE(rig.Enter("amounts", {{Blue, Red, Red, Red}, {}}));
        Pour(0, 1);
        ASSERT_TRUE(rig.Rig().Until([&] { return Puzzle().State() == State::Pour; }, 2));
        int frames = 0;
        while (Puzzle().State() == State::Pour && frames < 1000) {
            rig.Rig().Frame();
            ++frames;
        }
        EXPECT_NEAR(frames * GameRig::kFrame, c.seconds, 2.5 * GameRig::kFrame);
        EXPECT_EQ(Jar(1).GetAmount(), 750);
        EXPECT_EQ(Jar(0).GetTopColour(), Blue);
        EXPECT_EQ(Puzzle().startAmount, 1000);
        EXPECT_FLOAT_EQ(SortPuzzleB::GetTiltBase(Puzzle().startAmount), 45);
        EXPECT_FLOAT_EQ(SortPuzzleB::GetTiltBase(Puzzle().endAmount), 82);
    }
    rig.Database().sortSettingsB.speedDivisor = 1;
}

TEST(SortContainerB, SlotsAreCentredAndSpacedBySettings) {
    SortRig rig("sort-slots");
    rig.Database().sortSettingsB.slotSpacing = {0, 200, 200, 200};
    const float four[] = {-300, -100, 100, 300}, three[] = {-200, 0, 200};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(SortContainerB::GetSlotX(i, 4), four[i]);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(SortContainerB::GetSlotX(i, 3), three[i]);
    EXPECT_FLOAT_EQ(SortContainerB::GetSlotX(0, 1), 0);
}

}  // namespace
}  // namespace jiffy::test
