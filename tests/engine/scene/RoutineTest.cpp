/*
 * Drives coroutines frame by frame and checks when each part of them runs. A routine runs to its
 * first await inside StartRoutine, and later parts run during RunFrame. The components write
 * numbers to a log or count what they see, so the tests can compare the exact order of steps. A
 * routine belongs to the component that started it and has to be gone from the world's count once
 * it ends or its object is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"

namespace {

struct Host : eng::Component {
    std::vector<int> log;

    eng::Routine Steps() {
        log.push_back(1);
        co_await eng::NextFrame{};
        log.push_back(2);
        co_await eng::Seconds{0.5f};
        log.push_back(3);
    }

    eng::Routine Child() {
        log.push_back(10);
        co_await eng::NextFrame{};
        log.push_back(11);
    }
    eng::Routine Parent() {
        // The child's first part runs within this await, so 10 is logged before any frame has
        // passed.
        co_await Child();
        log.push_back(12);
    }
};

TEST(Routine, FirstStepRunsAtOnceThenOncePerFrameAndWaitsScaledSeconds) {
    eng::World world;
    auto& h = world.CreateObject("h").AddComponent<Host>();
    h.StartRoutine(h.Steps());
    EXPECT_EQ(h.log, (std::vector<int>{1}));
    world.RunFrame(0.1f);
    EXPECT_EQ(h.log, (std::vector<int>{1, 2}));
    // The wait began in the frame that logged 2, so only these four count towards it: 4 * 0.1 =
    // 0.4 s.
    for (int i = 0; i < 4; ++i) world.RunFrame(0.1f);
    EXPECT_EQ(h.log.size(), 2u);  // 0.4 s of 0.5
    world.GetTime().timeScale = 0;
    world.RunFrame(0.2f);
    EXPECT_EQ(h.log.size(), 2u);  // scaled time stands still
    world.GetTime().timeScale = 1;
    // Adds the last 0.1 s. The 0.2 s frame above counted for nothing, or 3 would have been logged
    // by now.
    world.RunFrame(0.1f);
    EXPECT_EQ(h.log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routine, AwaitingAChildResumesAfterIt) {
    eng::World world;
    auto& h = world.CreateObject("h").AddComponent<Host>();
    h.StartRoutine(h.Parent());
    EXPECT_EQ(h.log, (std::vector<int>{10}));
    // Two steps are left, 11 and 12; the third frame leaves room for the parent to resume a frame
    // after its child ends.
    for (int i = 0; i < 3; ++i) world.RunFrame(0.016f);
    EXPECT_EQ(h.log, (std::vector<int>{10, 11, 12}));
}

TEST(Routine, DiesWithItsComponentAndCanBeStopped) {
    eng::World world;
    auto& o = world.CreateObject("h");
    auto& h = o.AddComponent<Host>();
    auto handle = h.StartRoutine(h.Steps());
    EXPECT_TRUE(handle.Running());
    // Stopped while waiting for the next frame, so 2 must never reach the log.
    h.StopRoutine(handle);
    world.RunFrame(0.1f);
    EXPECT_EQ(h.log, (std::vector<int>{1}));

    h.StartRoutine(h.Steps());
    world.Destroy(o);
    world.RunFrame(0.1f);  // the routine steps this frame, then dies with the object
    world.RunFrame(1.0f);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routine, ClickedFlagSeenByAllReadersOfItsFrame) {
    // A flag set in Update is visible to routines of the same frame and gone the next.
    struct Button : eng::Component {
        bool clicked = false;
        int frame = 0;
        // True only in the second update; the same assignment clears it in the third.
        void Update() override { clicked = (++frame == 2); }
    };
    struct Reader : eng::Component {
        eng::Handle<Button> button;
        int seen = 0;
        eng::Routine Watch() {
            for (;;) {
                // The handle is tested first, as it may be empty.
                if (button && button->clicked) ++seen;
                co_await eng::NextFrame{};
            }
        }
    };
    eng::World world;
    auto& b = world.CreateObject("b").AddComponent<Button>();
    auto& r = world.CreateObject("r").AddComponent<Reader>();
    r.button = &b;
    r.StartRoutine(r.Watch());
    // Watch looks six times, once at the start and once in each frame. A count of 1 means the
    // click was neither missed nor seen twice.
    for (int i = 0; i < 5; ++i) world.RunFrame(0.016f);
    EXPECT_EQ(r.seen, 1);
}

}  // namespace
