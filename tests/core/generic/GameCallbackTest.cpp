/*
 * Checks that a GameCallback can be called in any state: empty, bound to a free function, bound to
 * a component, or left with a component that has been destroyed. Only a live target is run;
 * binding a null component logs an error and leaves the callback empty.
 */
#include <gtest/gtest.h>

#include "../LogCapture.h"
#include "core/generic/GameCallback.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// A plain function has no object to count in, hence the global; the test sets it to 0 first.
int g_freeCalls = 0;
void Free() {
    ++g_freeCalls;
}

struct Counter : eng::Component {
    int calls = 0;
    void Bump() { ++calls; }
};

TEST(GameCallbackTest, CallsFreeAndMemberFunctionsAndSkipsEmpty) {
    g_freeCalls = 0;
    GameCallback empty;
    EXPECT_FALSE(empty);
    empty();  // skipped
    GameCallback free(&Free);
    free();
    EXPECT_EQ(g_freeCalls, 1);

    eng::World world;
    auto& c = world.CreateObject("c").AddComponent<Counter>();
    GameCallback member(&c, &Counter::Bump);
    member();
    member();
    EXPECT_EQ(c.calls, 2);
}

TEST(GameCallbackTest, MemberWithoutTargetIsRefusedAndDeadTargetIsSkipped) {
    testing::LogCapture log;
    GameCallback refused(static_cast<Counter*>(nullptr), &Counter::Bump);
    EXPECT_FALSE(refused);
    EXPECT_EQ(log.Errors(), 1);
    refused();

    eng::World world;
    auto& c = world.CreateObject("c").AddComponent<Counter>();
    GameCallback member(&c, &Counter::Bump);
    world.Destroy(c.Object());
    world.RunFrame(0.01f);
    EXPECT_FALSE(member);
    member();  // must not touch the destroyed component
}

}  // namespace
}  // namespace jiffy
