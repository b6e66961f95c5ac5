/*
 * Steps a shaker, a walking guard, a gate and contact flags through a real world and checks their
 * states, timers and colliders at chosen moments. Guard and gate are given half-second clips
 * through an animator and a queue, while the tests write the contact flags by hand instead of
 * moving objects into a zone. The waits are picked to fall on either side of a clip's end or of
 * the one-second clear time, so they depend on each other and on the clip length.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimationQueue.h"
#include "stages/actors/NameContactFlag.h"
#include "stages/actors/NoiseShaker.h"
#include "stages/actors/ToggleColliderActor.h"
#include "stages/actors/TriggeredWalker.h"

namespace jiffy {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The guard's and the gate's states as one-shot clips of known length, so that "the animation has
// finished" falls at a known time.
struct BlockActors : ::testing::Test {
    eng::World world;
    eng::AnimationSystem system{world};
    // The clips have a length but no tracks, so they move nothing: a change of position in these
    // tests comes from the actor.
    std::map<std::string, std::string> files{
        {"clips/half", R"({"length": 0.5, "tracks": []})"},
        {"guard", R"({"layers": [{"name": "Base", "default": "Idle", "states": [
            {"name": "Idle", "clip": "clips/half"}, {"name": "Walk", "clip": "clips/half"},
            {"name": "Blocked", "clip": "clips/half"}, {"name": "Recover", "clip": "clips/half"}]}]})"},
        {"gate", R"({"layers": [{"name": "Base", "default": "Closed", "states": [
            {"name": "Closed", "clip": "clips/half"}, {"name": "Opening", "clip": "clips/half"},
            {"name": "Closing", "clip": "clips/half"}]}]})"},
    };

    void SetUp() override {
        system.Library().SetReader([this](const std::string& key, std::string& text, std::string& error) {
            auto it = files.find(key);
            // The comma expression sets the error text first and then returns false.
            if (it == files.end()) return error = "no file " + key, false;
            text = it->second;
            return true;
        });
    }
    eng::GameObject& Animated(const char* name, const char* controller) {
        eng::GameObject& o = world.CreateObject(name);
        o.AddComponent<eng::Animator>().SetController(system.Library().Controller(controller));
        o.AddComponent<AnimationQueue>();
        return o;
    }
    void Seconds(float s) {
        // Adding a half rounds to the nearest whole frame, so 0.3 seconds gives 18 frames even if
        // the division lands slightly below 18.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.RunFrame(kFrame);
    }
};

TEST_F(BlockActors, ShakerShakesForItsTimeAndEndsUnrotated) {
    eng::GameObject& block = world.CreateObject("Block");
    eng::GameObject& model = world.CreateObject("Model", &block);
    auto& shaker = block.AddComponent<NoiseShaker>();
    shaker.Target = &model;
    shaker.Timer = 0.1f;
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
    EXPECT_GT(shaker.Timer, 0.0f);
    // With the two frames above this makes eight, about 0.13 seconds, so the 0.1 second timer has
    // run out and must stop at exactly zero.
    Seconds(0.1f);
    EXPECT_EQ(shaker.Timer, 0.0f);
    const glm::quat q = model.GetTransform().LocalRotation();
    EXPECT_EQ(q, glm::quat(1, 0, 0, 0)) << "the target ends exactly unrotated";
}

TEST_F(BlockActors, GuardBlockedOnTheWayBackWalksBackOnceItsZoneIsClear) {
    eng::GameObject& o = Animated("Guard", "guard");
    auto& sensor = world.CreateObject("Sensor", &o).AddComponent<NameContactFlag>();
    auto& guard = o.AddComponent<TriggeredWalker>();
    guard.Sensor = &sensor;
    guard.MoveSpeed = 1.0f;
    guard.WalkTime = 1.0f;
    Seconds(1.3f);  // out for a second, then on its way back
    ASSERT_EQ(guard.States.Current(), TriggeredWalkerState::WalkBack);
    sensor.Clear = false;
    // 0.3 seconds is shorter than the half-second clip, so the guard is still in Blocked.
    Seconds(0.3f);
    EXPECT_EQ(guard.States.Current(), TriggeredWalkerState::Blocked);
    const glm::vec3 stoppedAt = o.GetTransform().Position();
    // 0.8 seconds after the block the clip is over and the guard moves on to Recover, although the
    // sensor is still not clear.
    Seconds(0.5f);
    EXPECT_EQ(guard.States.Current(), TriggeredWalkerState::Recover);
    EXPECT_EQ(o.GetTransform().Position(), stoppedAt) << "a blocked guard stands still";
    sensor.Clear = true;
    // The clear time counts from here: 0.9 seconds is too short and 1.1 is enough. The Recover
    // clip lasts only half a second, so it is not what holds the guard.
    Seconds(0.9f);
    EXPECT_EQ(guard.States.Current(), TriggeredWalkerState::Recover) << "it waits a clear second";
    Seconds(0.2f);
    EXPECT_EQ(guard.States.Current(), TriggeredWalkerState::WalkBack);
    EXPECT_TRUE(guard.Returning);
}

TEST_F(BlockActors, GateWaitsForItsOpeningThenMoreThanAClearSecond) {
    eng::GameObject& o = Animated("Gate", "gate");
    auto& shape = o.AddComponent<eng::BoxCollider>();
    auto& zone = world.CreateObject("Zone").AddComponent<NameContactFlag>();
    auto& gate = o.AddComponent<ToggleColliderActor>();
    gate.Sensor = &zone;
    Seconds(0.2f);
    EXPECT_TRUE(shape.Enabled());
    zone.Clear = false;
    Seconds(0.1f);
    ASSERT_EQ(gate.States.Current(), ToggleColliderState::Open);
    zone.Clear = true;  // the zone empties while the gate is still opening
    // About 0.4 seconds into the half-second opening. The state is already Open, so only the
    // collider tells whether the gate can be passed.
    Seconds(0.3f);
    EXPECT_TRUE(shape.Enabled()) << "solid until the opening has played";
    Seconds(0.4f);
    EXPECT_FALSE(shape.Enabled());
    // The zone has now been clear for 1.3 seconds, but only about 0.9 of them came after the
    // opening, so the gate stays open.
    Seconds(0.6f);
    EXPECT_EQ(gate.States.Current(), ToggleColliderState::Open) << "the clear time starts after the opening";
    // Now about 1.5 seconds have passed since the opening, and the collider is solid again while
    // the closing still plays.
    Seconds(0.6f);
    EXPECT_EQ(gate.States.Current(), ToggleColliderState::Closing);
    EXPECT_TRUE(shape.Enabled());
    zone.Clear = false;  // a block comes back while it closes
    Seconds(0.1f);
    EXPECT_EQ(gate.States.Current(), ToggleColliderState::Open);
}

TEST_F(BlockActors, ZoneFlagIsClearOnlyWhenEveryPartIs) {
    auto& flag = world.CreateObject("Zone").AddComponent<NameContactFlag>();
    auto& part = world.CreateObject("Part").AddComponent<NameContactFlag>();
    flag.Parts.push_back(&part);
    EXPECT_TRUE(flag.IsClear());
    // The flag's own Clear is untouched; the part alone turns the answer, and without a frame
    // being run.
    part.Clear = false;
    EXPECT_FALSE(flag.IsClear());
}

}  // namespace
}  // namespace jiffy
