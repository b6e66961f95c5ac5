// The walker stage's rules in the running game: the selection's geometry, the outcome that is decided
// first, a removed walker that stays removed, a target that ignores a trigger during its result
// animation, a stage without targets, and the scatter spiral the sand heaps and the burst stage share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/flow/GameRig.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/burst/ButtonBurstSpawner.h"
#include "stages/burst/PrefabListStageBuilder.h"
#include "stages/walkers/ApproachingCharacter.h"
#include "stages/walkers/ContactFlagProbe.h"
#include "stages/walkers/DebrisBurstSpawner.h"
#include "stages/walkers/TallyTarget.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerCharacterA.h"
#include "stages/walkers/WalkerCharacterB.h"

namespace jiffy::test {
namespace {

using B = TargetSelectStageBuilder;

TEST(WalkerSelection, ConeAndBearing) {
    struct Case {
        int direction;
        float bearing, cone;
        bool inside;
    } cases[] = {
        {1, 90 + 40, 90, true},                               // 40 degrees off up: the first pass takes it
        {1, 90 + 50, 90, false},                              // 50 degrees: not in the first pass ...
        {1, 90 + 50, 112.5, true},                            // ... but in the second
        {1, 90 + 60, 112.5, false},                           // 60 degrees: never
        {2, -179, 90, true},                                  // left, across the wrap at 180
        {0, 180, 90, false},        {3, -90 + 45, 90, true},  // the edge of the cone counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(B::IsWithinCone(c.direction, c.bearing, c.cone), c.inside)
            << "direction " << c.direction << ", bearing " << c.bearing << ", cone " << c.cone;
    EXPECT_NEAR(B::Bearing({0, 0}, {0, 1}), 90, 1e-3);
    EXPECT_NEAR(B::Bearing({1, 1}, {0, 1}), 180, 1e-3);
    EXPECT_FLOAT_EQ(B::SquaredDistanceXY({0, 0, 5}, {3, 4, -9}), 25);
}

TEST(WalkerSelection, SpiralOfTheScatterers) {
    // Copy 0 on the centre; copy i at angle i x 0.2617994 x pi with radius k x sqrt(angle).
    const glm::vec2 c0 = DebrisBurstSpawner::SpiralOffset(0, 0.1f);
    EXPECT_FLOAT_EQ(glm::length(c0), 0);
    EXPECT_NEAR(glm::length(DebrisBurstSpawner::SpiralOffset(1, 0.1f)), 0.0907f, 1e-4);
    EXPECT_NEAR(glm::length(DebrisBurstSpawner::SpiralOffset(2, 0.1f)), 0.1283f, 1e-4);
    const glm::vec2 tenth = DebrisBurstSpawner::SpiralOffset(9, 0.5f);
    EXPECT_NEAR(glm::length(tenth), 1.36f, 0.01);
    EXPECT_NEAR(std::atan2(tenth.y, tenth.x), 7.40f - 2 * 3.14159265f, 0.01);
}

// The first walker stage, entered as stage select does: a grabber walks at the hero over a trap door.
class WalkerStage : public ::testing::Test {
protected:
    WalkerStage() : data_("walker-rules"), rig_(data_.path) {}
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(EnterStage(rig_.Host(), "walkers", 1, error)) << error;
        ASSERT_TRUE(rig_.Until(
            [&] { return Builder() && Manager().ControlEnabled && GameServices::IsFadeSettled(); }));
    }
    GameManager& Manager() { return *rig_.Find<GameManager>(); }
    B* Builder() { return Manager().TargetSelectBuilder.Get(); }
    WalkerCharacterA* Lead() { return dynamic_cast<WalkerCharacterA*>(Builder()->LeadWalker.Get()); }
    WalkerCharacterB* Grabber() {
        auto& list = Builder()->PartnerWalkers;
        return list.empty() ? nullptr : list.front().Get();
    }

    DataFolder data_;
    GameRig rig_;
};

TEST_F(WalkerStage, TheOutcomeDecidedFirstStands) {
    // A visitor on its way down (its fall fails the stage 2 s later); meanwhile the last
    // troublemaker goes, which would send the hero to its 1.6 s goal pose.
    eng::GameObject& o = rig_.World().CreateObject("Visitor", Builder()->StageInstance.Get());
    ApproachingCharacter& visitor = o.AddComponent<ApproachingCharacter>();
    Builder()->Approacher = &visitor;
    visitor.States.Request(ApproachingState::Die);
    rig_.Frames(2);
    ASSERT_EQ(visitor.States.Current(), ApproachingState::Die);
    rig_.World().Destroy(Grabber()->Object());
    ASSERT_TRUE(rig_.Until([&] { return Manager().StageCleared || Manager().StageFailed; }, 5));
    rig_.Frames(60);
    EXPECT_TRUE(Manager().StageFailed);
    EXPECT_FALSE(Manager().StageCleared);
    EXPECT_NE(Lead()->States.Current(), WalkerState::Goal);
}

TEST_F(WalkerStage, ARemovedWalkerIsNotRevivedByATake) {
    WalkerCharacterB* w = Grabber();
    ASSERT_NE(w, nullptr);
    // Removed by a hazard and taken by a seeker in the same physics step.
    w->States.Request(PartnerWalkerState::Removed);
    w->States.Request(PartnerWalkerState::Taken);
    rig_.Frames(3);
    EXPECT_EQ(Manager().PartnerWalkersLost, 1);
    EXPECT_EQ(w->States.Current(), PartnerWalkerState::Removed);
    EXPECT_TRUE(rig_.Until([&] { return Grabber() == nullptr; }, 3)) << "the walker fades and goes";
    EXPECT_EQ(Manager().PartnerWalkersLost, 1);
}

TEST_F(WalkerStage, AConfirmDuringAFailAnimationDoesNothing) {
    TallyTarget* door = Builder()->TargetAt(0);
    ASSERT_NE(door, nullptr);
    // Something in the door's success probe: the trigger fails.
    eng::GameObject& block = rig_.World().CreateObject("Crate", Builder()->StageInstance.Get());
    block.GetTransform().SetPosition(door->SuccessProbe->GetTransform().Position());
    block.AddComponent<eng::BoxCollider2D>().size = {0.5f, 0.5f};
    rig_.Frames(2);
    rig_.Tap("Return");
    ASSERT_TRUE(rig_.Until([&] { return door->States.Current() == TallyTargetState::Fail; }, 1));
    rig_.Tap("Return");  // during the fail animation
    ASSERT_TRUE(rig_.Until([&] { return door->States.Current() == TallyTargetState::Ready; }, 2));
    for (int i = 0; i < 60; ++i) {
        rig_.Frame();
        ASSERT_EQ(door->States.Current(), TallyTargetState::Ready) << "a late trigger fired on its own";
    }
    EXPECT_EQ(Manager().TallyHits, 0);
}

TEST_F(WalkerStage, AStageWithoutTargetsTakesInputSafely) {
    Builder()->Targets.clear();
    for (const char* key : {"Up", "Left", "Return", "Down", "Right"}) rig_.Tap(key);
    EXPECT_EQ(Builder()->SelectedIndex, 0);
    EXPECT_FALSE(Builder()->IsSelectedSelectable());
    EXPECT_FALSE(Builder()->DirectionalPick(1));
    EXPECT_FALSE(Builder()->SelectNearestTarget());
    EXPECT_EQ(Builder()->CycleSelection(1), 0);
}

TEST(BurstStage, OnePressReleasesTenPiecesOnTheSpiral) {
    DataFolder data("walker-burst");
    GameRig rig(data.path);
    std::string error;
    ASSERT_TRUE(EnterStage(rig.Host(), "burst", 1, error)) << error;
    GameManager& gm = *rig.Find<GameManager>();
    ASSERT_TRUE(rig.Until([&] { return gm.PrefabListBuilder && gm.PrefabListBuilder->Spawner; }));
    PrefabListStageBuilder* b = gm.PrefabListBuilder.Get();
    ButtonBurstSpawner* spawner = b->Spawner.Get();
    rig.Frames(3);  // the stage's one-shot scatterer has gone by now
    const size_t before = b->StageInstance->Children().size();
    rig.Tap("Return");
    EXPECT_EQ(b->StageInstance->Children().size(), before + 10);
    rig.Tap("Return");
    EXPECT_EQ(b->StageInstance->Children().size(), before + 20) << "the count label counts these";
    EXPECT_EQ(gm.StageTime, 0) << "no stage clock runs";
    EXPECT_NE(spawner, nullptr);
}

}  // namespace
}  // namespace jiffy::test
