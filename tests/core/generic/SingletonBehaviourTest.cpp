/*
 * Checks how SingletonBehaviour finds, remembers and forgets the one instance of a component type.
 * Exists is a silent question; Instance searches a world when nothing is remembered and logs an
 * error when the search fails. The remembered instance is shared per type and not per world, so
 * the tests destroy objects and run a frame to see it replaced.
 */
#include <gtest/gtest.h>

#include "../LogCapture.h"
#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

struct Manager : SingletonBehaviour<Manager> {
    bool existedAtAwake = false;
    // Stores the answer during Awake, which shows that the instance is registered before its own
    // Awake runs and not just after AddComponent returns.
    void Awake() override { existedAtAwake = Exists(); }
};
struct Absent : SingletonBehaviour<Absent> {};

TEST(SingletonBehaviourTest, ExistsFromAwakeningAndInstanceFindsIt) {
    eng::World world;
    auto& m = world.CreateObject("managers").AddComponent<Manager>();
    EXPECT_TRUE(m.existedAtAwake);
    EXPECT_TRUE(Manager::Exists());
    EXPECT_EQ(Manager::Instance(world), &m);
}

TEST(SingletonBehaviourTest, DestroyedInstanceIsLookedUpAgain) {
    eng::World world;
    auto& first = world.CreateObject("a").AddComponent<Manager>();
    auto& second = world.CreateObject("b").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(world), &first);  // the first made is the one remembered
    world.Destroy(first.Object());
    world.RunFrame(0.01f);
    EXPECT_EQ(Manager::Instance(world), &second);  // searched again, then remembered
    EXPECT_TRUE(Manager::Exists());

    world.Destroy(second.Object());
    world.RunFrame(0.01f);
    EXPECT_FALSE(Manager::Exists());
    // Capturing starts only now, so the one error counted is that of the failed search below.
    testing::LogCapture log;
    EXPECT_EQ(Manager::Instance(world), nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_NE(log.Last().find("Manager"), std::string::npos);
}

TEST(SingletonBehaviourTest, MissingManagerLogsEveryCallButExistsNever) {
    eng::World world;
    testing::LogCapture log;
    EXPECT_FALSE(Absent::Exists());
    EXPECT_FALSE(log.Any());
    EXPECT_EQ(Absent::Instance(world), nullptr);
    EXPECT_EQ(Absent::Instance(world), nullptr);
    EXPECT_EQ(log.Errors(), 2);
    // One that turns up later is found.
    auto& late = world.CreateObject("late").AddComponent<Absent>();
    EXPECT_EQ(Absent::Instance(world), &late);
}

TEST(SingletonBehaviourTest, ParameterlessInstanceSearchesTheInstalledWorld) {
    testing::LogCapture log;
    EXPECT_EQ(Absent::Instance(), nullptr);  // no world installed
    EXPECT_EQ(log.Errors(), 1);
    eng::World world;
    // Makes this world the one that Instance() without an argument searches. Declared after the
    // world, it is destroyed before it.
    SingletonWorld installed(world);
    auto& a = world.CreateObject("a").AddComponent<Absent>();
    auto& b = world.CreateObject("b").AddComponent<Absent>();
    // The first component made is the remembered one; with it gone, the call below has to search
    // and can only find b.
    world.Destroy(a.Object());
    world.RunFrame(0.01f);
    EXPECT_EQ(Absent::Instance(), &b);  // found by searching the installed world
}

}  // namespace
}  // namespace jiffy
