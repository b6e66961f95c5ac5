/*
 * Checks the queued StateMachine: Request only queues, and TryAdvance enters the next queued
 * state, returning false when none is left to enter. Owner shows the loop that game code is
 * expected to run each frame, in which entering a state may queue another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../LogCapture.h"
#include "core/generic/StateMachine.h"

namespace jiffy {
namespace {

enum class Step : int { Idle = 0, Intro = 1, Play = 2, Outro = 3 };

// The owner pattern: drain the queue, running each entered state's entry step, until nothing changes.
struct Owner {
    StateMachine<Step> machine;
    std::vector<Step> entered;
    void Tick() {
        // A request made inside the loop goes to the back of the queue and is still served by the
        // same Tick.
        while (machine.TryAdvance()) {
            entered.push_back(machine.Current());
            if (machine.Current() == Step::Intro) machine.Request(Step::Play);  // an instantaneous state
        }
    }
};

// Idle has the value 0, which Current also gives before anything was entered. The first request
// must therefore not be taken for a repeat of the current state; Started tells the two situations
// apart.
TEST(StateMachineTest, FirstRequestOfStateZeroIsEnteredOnce) {
    StateMachine<Step> m;
    EXPECT_FALSE(m.Started());
    EXPECT_FALSE(m.TryAdvance());  // nothing queued
    m.Request(Step::Idle);
    EXPECT_TRUE(m.TryAdvance());
    EXPECT_EQ(m.Current(), Step::Idle);
    EXPECT_EQ(m.Previous(), Step::Idle);
    EXPECT_TRUE(m.Started());
    m.Request(Step::Idle);  // later, the current state alone is dropped
    EXPECT_FALSE(m.TryAdvance());
    EXPECT_EQ(m.PendingCount(), 0);
}

TEST(StateMachineTest, RepeatedRequestIsDroppedAndPreviousStays) {
    StateMachine<Step> m;
    m.Request(Step::Outro);
    m.TryAdvance();
    m.Request(Step::Play);
    m.Request(Step::Play);
    EXPECT_TRUE(m.TryAdvance());
    EXPECT_EQ(m.Current(), Step::Play);
    EXPECT_EQ(m.Previous(), Step::Outro);
    EXPECT_FALSE(m.TryAdvance());  // the second Play is dropped
    EXPECT_EQ(m.Previous(), Step::Outro);
    EXPECT_FALSE(m.HasPending());
}

TEST(StateMachineTest, DrainLoopEntersChainedStatesInOneFrame) {
    Owner o;
    o.machine.Request(Step::Idle);
    o.Tick();
    o.machine.Request(Step::Intro);  // its entry step requests Play
    o.machine.Request(Step::Outro);
    o.Tick();
    // The queue held Intro and Outro when Intro was entered and added Play behind them, so Outro
    // comes before Play and is the previous state at the end.
    EXPECT_EQ(o.entered, (std::vector<Step>{Step::Idle, Step::Intro, Step::Outro, Step::Play}));
    EXPECT_EQ(o.machine.Previous(), Step::Outro);

    Owner two;
    two.machine.Request(Step::Play);
    two.machine.Request(Step::Outro);
    two.Tick();
    EXPECT_EQ(two.machine.Current(), Step::Outro);
    EXPECT_EQ(two.machine.Previous(), Step::Play);
}

// Dequeue hands the request to the caller and leaves the machine as it was: after taking 7,
// Current is still 0 and the machine has not started.
TEST(StateMachineTest, DequeueTakesRequestsInOrderWithoutEntering) {
    StateMachine<int> m;
    m.Request(7);
    m.Request(3);
    EXPECT_EQ(m.Dequeue(), 7);
    EXPECT_EQ(m.Current(), 0);
    EXPECT_FALSE(m.Started());
    EXPECT_EQ(m.Dequeue(), 3);
    testing::LogCapture log;
    EXPECT_EQ(m.Dequeue(), 0);  // empty: logged, not undefined
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace jiffy
