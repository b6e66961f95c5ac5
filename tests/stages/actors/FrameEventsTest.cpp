/*
 * Plays a looping state through the real animation system and counts how often three effects set
 * at frame 30 fire, one unfiltered and two tied to a stage kind. The fixture serves the clip and
 * controller text from a map, and the controller names the counting structs by type. Counts go
 * through the global gFired, so it has to be cleared before each entry into the state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/generic/SingletonWorld.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimStateFrameEvents.h"

namespace jiffy {

// The frame events with their firing counted instead of carried out; arming, frame test and the
// stage-kind filters are the real ones.
std::map<std::string, int> gFired;
struct CountedEffect : AnimStateFrameEffect {
    void Fire(eng::Animator&) override { ++gFired["plain"]; }
};
struct CountedEffectKind1 : AnimStateFrameEffectKind1 {
    void Fire(eng::Animator&) override { ++gFired["kind1"]; }
};
struct CountedEffectKind2 : AnimStateFrameEffectKind2 {
    void Fire(eng::Animator&) override { ++gFired["kind2"]; }
};
// The "type" strings in the fixture's controller text must match these names, so rename both
// together.
JIFFY_STATE_BEHAVIOUR(CountedEffect)
JIFFY_STATE_BEHAVIOUR(CountedEffectKind1)
JIFFY_STATE_BEHAVIOUR(CountedEffectKind2)

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FrameEvents : ::testing::Test {
    eng::World world;
    // Members are built in this order and destroyed in reverse, so world outlives everything below
    // that refers to it.
    SingletonWorld installed{world};
    AppRoot* app = &world.CreateObject("Game").AddComponent<AppRoot>();
    GameManager* gm = &app->Object().AddComponent<GameManager>();
    eng::AnimationSystem system{world};
    // "Loop" loops every 20 frames; its events stand at frame 30, so they fall in its second loop.
    std::map<std::string, std::string> files{
        {"clips/loop", R"({"length": 0.33333334, "loop": true, "tracks": []})"},
        {"figure", R"({"layers": [{"name": "Base", "default": "Idle", "states": [
            {"name": "Idle", "clip": "clips/loop"},
            {"name": "Loop", "clip": "clips/loop", "behaviours": [
                {"type": "CountedEffect", "frameNumber": 30},
                {"type": "CountedEffectKind1", "frameNumber": 30},
                {"type": "CountedEffectKind2", "frameNumber": 30}]}]}]})"},
    };
    eng::Animator* animator = nullptr;

    void SetUp() override {
        gFired.clear();
        system.Library().SetReader([this](const std::string& key, std::string& text, std::string& error) {
            auto it = files.find(key);
            // The comma expression stores the message in error and returns false.
            if (it == files.end()) return error = "no file " + key, false;
            text = it->second;
            return true;
        });
        animator = &world.CreateObject("Figure").AddComponent<eng::Animator>();
        // Needs the reader set above, because the controller's text comes from the files map.
        animator->SetController(system.Library().Controller("figure"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
    }
};

TEST_F(FrameEvents, FireOnceAtTheirFramePerEntryAndOnlyInTheirStageKind) {
    struct Case {
        int kind, plain, kind1, kind2;
    };
    // Kinds 0 and 4 match neither filter, so only the plain effect counts there.
    for (const Case c : {Case{1, 1, 1, 0}, Case{2, 1, 0, 1}, Case{0, 1, 0, 0}, Case{4, 1, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        gFired.clear();
        gm->CurrentKind = c.kind;
        animator->Play("Loop", 0);
        // 25 frames is one loop of 20 and 5 more; the event's frame counts on from entry across
        // loops.
        Frames(25);
        EXPECT_EQ(gFired["plain"], 0) << "frame 30 is not reached in the first loop";
        // 35 frames since entry, now past 30.
        Frames(10);
        EXPECT_EQ(gFired["plain"], c.plain);
        Frames(200);
        EXPECT_EQ(gFired["plain"], c.plain) << "ten more loops fire nothing";
        EXPECT_EQ(gFired["kind1"], c.kind1);
        EXPECT_EQ(gFired["kind2"], c.kind2);
        // Leaves the state so that the next case's Play enters it afresh.
        animator->Play("Idle", 0);
        Frames(2);
    }
    gm->CurrentKind = 2;
    gFired.clear();
    animator->Play("Loop", 0);
    Frames(40);
    EXPECT_EQ(gFired["kind2"], 1) << "a new entry arms them again";
}

}  // namespace
}  // namespace jiffy
