#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/course/CourseLabelPin.h"
#include "stages/course/CourseNames.h"
#include "stages/course/CoursePickup.h"
#include "stages/course/CourseRunnerPlayer.h"
#include "stages/course/CourseSegmentTable.h"
#include "stages/course/CourseStageBuilder.h"
#include "stages/course/StageStatLabel.h"

namespace jiffy::test {
namespace {

// A course stage of the whole game, stepped at a frame rate of the test's choosing.
class CourseRig {
public:
    explicit CourseRig(const std::string& name) : data_(name), rig_(data_.path) {}

    GameManager& Manager() { return *rig_.Find<GameManager>(); }
    TuningConfigAsset& Tuning() {
        return const_cast<GameDatabase&>(*GameManager::GetGameDatabase()).courseTuning;
    }
    CourseStageBuilder* Builder() { return Manager().CourseBuilder.Get(); }
    CourseRunnerPlayer* Runner() {
        CourseStageBuilder* b = Builder();
        return b ? b->Runner.Get() : nullptr;
    }
    void Frame(float dt) {
        rig_.Host().Frame(dt, false);
        SettleBackgroundWork(rig_.World());
    }
    void Seconds(float s, float dt = 1.0f / 60) {
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) Frame(dt);
    }
    // Enters course `number` and runs until its runner has taken control of the stage.
    bool Enter(int number, float dt = 1.0f / 60) {
        const CourseStageBuilder* before = Builder();
        std::string error;
        if (!EnterStage(rig_.Host(), "course", number, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        for (int i = 0; i < static_cast<int>(20 / dt); ++i) {
            CourseRunnerPlayer* r = Runner();
            if (Builder() != before && Manager().ControlEnabled && r && r->Body &&
                GameServices::IsFadeSettled())
                return true;
            Frame(dt);
        }
        ADD_FAILURE() << "course " << number << " never started";
        return false;
    }
    void Tap(const std::string& key) { rig_.Tap(key); }
    // An object of that class name, far off the track, for contact messages sent by hand.
    eng::Collider& Named(const std::string& name) {
        eng::GameObject& o = rig_.World().CreateObject(name);
        o.GetTransform().SetPosition({40, -40, 0});
        eng::BoxCollider& c = o.AddComponent<eng::BoxCollider>();
        c.isTrigger = name.rfind("obstacle", 0) != 0 && name != course::kFatalObject;
        if (c.isTrigger) o.AddComponent<CoursePickup>();
        return c;
    }
    void Touch(const std::string& name) {
        eng::Collider& c = Named(name);
        if (c.isTrigger) {
            Runner()->OnTriggerEnter(c);
        } else {
            eng::Collision hit;
            hit.other = &c;
            Runner()->OnCollisionEnter(hit);
        }
    }

private:
    DataFolder data_;
    GameRig rig_;
};

// The runner's forward speed is brought to the run speed at every physics step from that step's own
// velocity. Worked out once a frame and applied at each step, it swings at 30 frames a second and runs
// away below; here it holds at every rate.
TEST(CourseRunner, ForwardSpeedHoldsAtEveryFrameRate) {
    CourseRig rig("course-speed");
    for (float fps : {144.0f, 60.0f, 30.0f, 20.0f}) {
        const float dt = 1.0f / fps;
        ASSERT_TRUE(rig.Enter(1, dt));
        rig.Seconds(0.4f, dt);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < static_cast<int>(1.2f * fps); ++i) {
            rig.Frame(dt);
            const float vz = rig.Runner()->Body->Velocity().z;
            lo = std::min(lo, vz);
            hi = std::max(hi, vz);
        }
        const float run = rig.Tuning().runSpeed;
        EXPECT_NEAR(lo, run, 0.15f) << fps << " frames a second";
        EXPECT_NEAR(hi, run, 0.15f) << fps << " frames a second";
    }
}

// Pressing with too little to spend does nothing; with exactly the cost it jumps and spends it all.
TEST(CourseRunner, AJumpNeedsItsCost) {
    CourseRig rig("course-jump-cost");
    for (int amount : {10, 9}) {
        ASSERT_TRUE(rig.Enter(1));
        rig.Tuning().impulseCost = 10;
        rig.Manager().StageAmount = amount;
        rig.Runner()->ActionCooldown = 0;
        rig.Frame(1.0f / 60);
        rig.Tap("Space");
        float top = 0;
        for (int i = 0; i < 20; ++i) {
            rig.Frame(1.0f / 60);
            top = std::max(top, rig.Runner()->GetTransform().Position().y);
        }
        EXPECT_EQ(rig.Manager().StageAmount, amount == 9 ? 9 : 0);
        if (amount == 9) {
            EXPECT_LT(top, 0.1f);
        } else {
            EXPECT_GT(top, 1.0f);
        }
    }
}

TEST(CourseRunner, MarkersCountStartedHundredsUpToTen) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {-5, 0},    {1, 1},    {100, 1},
                                                    {101, 2}, {1000, 10}, {5000, 10}};
    for (auto [amount, markers] : cases)
        EXPECT_EQ(CourseRunnerPlayer::MarkerCountFor(amount), markers) << amount;
}

// Obstacles, the crusher and the pickups, each by its name alone.
TEST(CourseRunner, ContactsMoveTheAmountAndTheState) {
    CourseRig rig("course-contacts");
    ASSERT_TRUE(rig.Enter(1));
    GameManager& gm = rig.Manager();
    TuningConfigAsset& t = rig.Tuning();
    CourseRunnerPlayer& r = *rig.Runner();

    // Three left and a loss of thirty: nothing left, knocked back; two hits in one step count once.
    gm.StageAmount = 3;
    rig.Touch(course::kObstacleA);
    rig.Touch(course::kObstacleB);
    EXPECT_EQ(gm.StageAmount, 0);
    EXPECT_TRUE(gm.CourseFatalHit);
    rig.Frame(1.0f / 60);
    EXPECT_EQ(r.States.Current(), CourseRunnerState::KnockBack);
    EXPECT_FALSE(r.Out);

    // Boosted: obstacles and hazards cost nothing, a drain and a lost gamble still do.
    rig.Seconds(1.0f);
    gm.StageAmount = 200;
    r.BoostTimer = 5;
    r.InvulnerableTimer = 0;
    rig.Touch(course::kHazard);
    EXPECT_EQ(gm.StageAmount, 200);
    rig.Touch(course::kDrain);
    EXPECT_EQ(gm.StageAmount, 200 - t.lossD);
    t.chanceA = 0;
    rig.Touch(course::kGamble1);
    EXPECT_EQ(gm.StageAmount, 200 - t.lossD - t.lossB);
    EXPECT_EQ(gm.CourseResultsA.back(), false);
    EXPECT_EQ(gm.CourseResultsD.back(), false);
    t.chanceB = 100;
    const int before = gm.StageAmount;
    rig.Touch(course::kGamble2);
    EXPECT_EQ(gm.StageAmount, before + t.gainE);
    EXPECT_EQ(gm.CourseResultsB.back(), true);
    rig.Touch(course::kSafe2);
    EXPECT_EQ(gm.CourseResultsC.back(), true);

    // The crusher fails the runner without clearing a boosted amount; later contacts do nothing.
    const int kept = gm.StageAmount;
    rig.Touch(course::kFatalObject);
    EXPECT_TRUE(r.Out);
    EXPECT_EQ(gm.StageAmount, kept);
    rig.Touch(course::kGainB);
    EXPECT_EQ(gm.StageAmount, kept);
    rig.Frame(1.0f / 60);
    EXPECT_EQ(r.States.Current(), CourseRunnerState::Fail);
    EXPECT_FALSE(gm.StageFailed) << "the failed flag waits for the fall to end";
    rig.Seconds(3.0f);
    EXPECT_TRUE(gm.StageFailed);
}

TEST(CourseRunner, TheFatalZoneClearsEvenABoostedAmount) {
    CourseRig rig("course-pit");
    ASSERT_TRUE(rig.Enter(1));
    rig.Manager().StageAmount = 120;
    rig.Runner()->BoostTimer = 5;
    rig.Touch(course::kFatalZone);
    EXPECT_EQ(rig.Manager().StageAmount, 0);
    EXPECT_TRUE(rig.Runner()->Out);
}

// After the finish line pickups still record the choice but move no amount.
TEST(CourseRunner, PickupsAfterTheFinishLeaveTheAmount) {
    CourseRig rig("course-finish");
    ASSERT_TRUE(rig.Enter(1));
    rig.Manager().StageAmount = 50;
    rig.Touch(course::kFinishLine);
    EXPECT_TRUE(rig.Runner()->Finished);
    EXPECT_FALSE(rig.Manager().ControlEnabled);
    rig.Touch(course::kGainA);
    rig.Touch(course::kSafe1);
    rig.Touch(course::kHazard);
    EXPECT_EQ(rig.Manager().StageAmount, 50);
    EXPECT_EQ(rig.Manager().CourseResultsD.size(), 1u);
}

// An obstacle first touched while the short protection after a knock-back holds must still count once
// the protection is over: otherwise a runner with nothing left stays pinned against it for good.
TEST(CourseRunner, AnObstacleMetWhileProtectedCountsAfterwards) {
    CourseRig rig("course-pinned");
    ASSERT_TRUE(rig.Enter(1));
    CourseRunnerPlayer& r = *rig.Runner();
    // A wall of a stack too tall to ride over, a few steps ahead, met while still protected.
    eng::Collider& wall = rig.Named(course::kObstacleB);
    wall.GetTransform().SetPosition(r.GetTransform().Position() + glm::vec3(0, 1.0f, 6.0f));
    static_cast<eng::BoxCollider&>(wall).size = {3, 2, 1};
    rig.Manager().StageAmount = 0;
    r.InvulnerableTimer = 2.0f;
    rig.Seconds(1.9f);
    EXPECT_FALSE(r.Out) << "protected when it met the wall";
    bool failed = false;
    for (int i = 0; i < 6 * 60 && !failed; ++i) {
        rig.Frame(1.0f / 60);
        failed = rig.Manager().StageFailed;
    }
    EXPECT_TRUE(failed) << "pinned at z " << r.GetTransform().Position().z << " state "
                        << static_cast<int>(r.States.Current()) << " out " << r.Out;
}

TEST(CourseSegments, RemainingFractionRunsFromTheOriginToTheSegment) {
    CourseRig rig("course-segments");
    ASSERT_TRUE(rig.Enter(1));
    CourseSegmentTable& table = *rig.Builder()->Segments;
    ASSERT_EQ(table.GetSegmentCount(), 5);
    const float origin = table.GetSegmentStartZ(0) - CourseSegmentTable::kOriginBehind;
    const float goal = table.GetSegmentStartZ(2);
    EXPECT_FLOAT_EQ(table.GetRemainingFraction(2, origin - 5), 1.0f);
    EXPECT_FLOAT_EQ(table.GetRemainingFraction(2, origin), 1.0f);
    EXPECT_NEAR(table.GetRemainingFraction(2, (origin + goal) / 2), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(table.GetRemainingFraction(2, goal), 0.0f);
    EXPECT_FLOAT_EQ(table.GetRemainingFraction(2, goal + 30), 0.0f);
}

TEST(CourseStage, RunScoreStopsAtItsLimit) {
    EXPECT_EQ(CourseStageBuilder::AddToRunScore(999'990, 50), 999'999);
    EXPECT_EQ(CourseStageBuilder::AddToRunScore(100, 250), 350);
    EXPECT_EQ(CourseStageBuilder::AddToRunScore(2'000'000'000, 2'000'000'000), 999'999);
}

TEST(CourseStage, OddsLabelsShowTheTuningsChances) {
    CourseRig rig("course-odds");
    ASSERT_TRUE(rig.Enter(1));
    TuningConfigAsset t;
    t.chanceA = 30;
    t.chanceB = 45;
    EXPECT_EQ(StageStatLabel::TextFor(StageStatKind::MissA, t), "70%");
    EXPECT_EQ(StageStatLabel::TextFor(StageStatKind::ChanceB, t), "45%");
    EXPECT_EQ(StageStatLabel::TextFor(static_cast<StageStatKind>(9), t), "");
}

// The odds signs ride over their pickups, but the top of the frame is the HUD's: while the runner
// runs a course of gambles, no sign that shows reaches into the HUD's row, and the near ones do show.
TEST(CourseStage, OddsLabelsStayClearOfTheHud) {
    // The HUD's clock and medal gauge reach this many canvas units below the top edge.
    constexpr float kHudRowDepth = 118;
    CourseRig rig("course-odds-clear");
    ASSERT_TRUE(rig.Enter(2));
    CourseLabelPin* first = rig.Manager().GetWorld().FindFirst<CourseLabelPin>();
    ASSERT_NE(first, nullptr);
    std::vector<CourseLabelPin*> pins;
    first->Object().Parent()->GetComponentsInChildren(pins);
    ASSERT_GT(pins.size(), 2u);
    int shownFrames = 0, fullFrames = 0, overHud = 0;
    std::string firstOverHud;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        rig.Frame(1.0f / 60);
        for (CourseLabelPin* pin : pins) {
            eng::RectTransform* self = pin->Object().GetComponent<eng::RectTransform>();
            eng::RectTransform* area = pin->Object().Parent()->GetComponent<eng::RectTransform>();
            const eng::CanvasGroup* group = pin->Object().GetComponent<eng::CanvasGroup>();
            const float alpha = group ? group->alpha : 1;
            if (pin->GetTransform().LocalScale().x == 0 || alpha <= 0) continue;
            const float top = area->Rect().Max().y - (self->anchoredPosition.y + self->Size().y / 2);
            if (top <= kHudRowDepth && overHud++ == 0)
                firstOverHud = pin->Object().Name() + " at frame " + std::to_string(frame);
            ++shownFrames;
            if (alpha >= 1) ++fullFrames;
        }
    }
    EXPECT_EQ(overHud, 0) << "first: " << firstOverHud;
    EXPECT_GT(shownFrames, 0);
    EXPECT_GT(fullFrames, 0) << "a sign near the runner shows at full strength";
}

}  // namespace
}  // namespace jiffy::test
