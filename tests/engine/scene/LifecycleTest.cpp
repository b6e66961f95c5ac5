/*
 * Pins down the order in which a World calls its components and when objects come and go. Test
 * components append their callbacks to one shared list, g_calls, and the tests compare that list
 * after creating objects, running frames, destroying or clearing. Further tests cover transforms,
 * fixed time steps and moving branches between scenes. Many tests empty the list after the setup,
 * so that it holds just the calls of the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace {

std::vector<std::string> g_calls;

// AddComponent runs Awake and OnEnable before it returns, so those two entries carry the default
// tag; a tag set by the creator shows from Start on.
struct Recorder : eng::Component {
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// The negative order places it ahead of Recorder, which declares none.
struct Early : eng::Component {
    static constexpr int kExecutionOrder = -100;
    void Update() override { g_calls.push_back("early.Update"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives each test's world, so entries of an earlier test would
    // otherwise remain.
    void SetUp() override { g_calls.clear(); }
    eng::World world;
};

TEST_F(LifecycleTest, AwakeInsideSpawnStartBeforeFirstUpdateThenFrameOrder) {
    auto& o = world.CreateObject("a");
    auto& r = o.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    r.tag = "r";  // a creator may set fields between Awake and Start
    g_calls.clear();
    world.RunFrame(1.0f / 60.0f, [] { g_calls.push_back("draw"); });
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate", "draw"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsEarlyComponentsFirst) {
    auto& o = world.CreateObject("a");
    o.AddComponent<Recorder>();
    // Added after the Recorder, so creation order alone would put it second.
    world.CreateObject("b").AddComponent<Early>();
    world.RunFrame(0.001f);
    g_calls.clear();
    // The first frame took care of Start. At 0.001 s this one is far shorter than a 1/60 step, so
    // no FixedUpdate gets in front of the first Update.
    world.RunFrame(0.001f);
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0], "early.Update");
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeAndStopsUpdates) {
    auto& parent = world.CreateObject("p");
    parent.SetActive(false);
    auto& child = world.CreateObject("c", &parent);
    child.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    world.RunFrame(0.001f);
    EXPECT_TRUE(g_calls.empty());
    // Awake and OnEnable, held back so far, run inside SetActive itself; no frame is needed.
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(g_calls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndHandlesEmpty) {
    auto& o = world.CreateObject("a");
    auto& r = o.AddComponent<Recorder>();
    eng::Handle<eng::GameObject> ho(&o);
    eng::Handle<Recorder> hr(&r);
    world.RunFrame(1.0f / 60);
    g_calls.clear();
    world.Destroy(o);
    EXPECT_TRUE(ho);  // still usable until the frame ends
    // The object marked for destruction still gets its full round of updates in this frame, and
    // OnDisable and OnDestroy come after them. Start is absent because it ran in the frame before
    // the list was cleared.
    world.RunFrame(1.0f / 60);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                                                 "r.OnDestroy"}));
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyInsideOnDestroyCascadesInTheSamePass) {
    struct Chain : eng::Component {
        eng::Handle<eng::GameObject> next;
        void OnDestroy() override {
            // Runs while the world is already destroying the first object, so the request arrives
            // in the middle of that pass and must still be served by it.
            if (next) GetWorld().Destroy(*next);
        }
    };
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    a.AddComponent<Chain>().next = &b;
    world.Destroy(a);
    world.RunFrame(0.001f);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPoseWithSignedScale) {
    auto& p = world.CreateObject("p");
    p.GetTransform().SetLocalPosition({10, 0, 0});
    p.GetTransform().SetLocalScale({-2, 1, 1});
    auto& c = world.CreateObject("c");
    c.GetTransform().SetLocalPosition({4, 3, 0});
    c.SetParent(&p, true);
    glm::vec3 w = c.GetTransform().Position();
    EXPECT_NEAR(w.x, 4, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    // The parent's sign has to survive the conversion: with a scale of +2 the result would be -3.
    // Going back, 10 + 3 * -2 = 4.
    EXPECT_NEAR(c.GetTransform().LocalPosition().x, 3, 1e-5);  // (4 - 10) / -2
    EXPECT_EQ(p.FindChild("c"), &c);
    EXPECT_EQ(world.FindByPath("p/c"), &c);
}

TEST_F(LifecycleTest, EulerAnglesReadBackAsTheyWereSet) {
    auto& o = world.CreateObject("a");
    // One rotation can be written with different angles, for example -90 and 270, so the test
    // demands the very values that were set. The x angles stay short of 90 degrees.
    const glm::vec3 cases[] = {{30, 40, 50}, {-20, 170, 5}, {0, -90, 0}, {89, 10, -30}, {0, 0, 0}};
    for (glm::vec3 e : cases) {
        o.GetTransform().SetLocalEuler(e);
        glm::vec3 back = o.GetTransform().LocalEuler();
        EXPECT_NEAR(back.x, e.x, 1e-3) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Counter : eng::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& c = world.CreateObject("a").AddComponent<Counter>();
    world.RunFrame(0.0f);
    world.RunFrame(0.05f);  // three steps of 1/60
    // The total over both frames: the empty frame adds no time, and 0.05 * 60 = 3.
    EXPECT_EQ(c.steps, 3);
    world.GetTime().timeScale = 0;
    world.RunFrame(0.05f);
    EXPECT_EQ(c.steps, 3);
    // Unscaled time runs on while timeScale is 0: 0 + 0.05 + 0.05 = 0.1.
    EXPECT_NEAR(world.GetTime().unscaledTime, 0.1, 1e-6);
}

TEST_F(LifecycleTest, ClearDisablesThenDestroysAndTakesWhatOnDestroySpawns) {
    struct Spawner : eng::Component {
        void OnDisable() override { g_calls.push_back("s.OnDisable"); }
        void OnDestroy() override {
            g_calls.push_back("s.OnDestroy");
            // Shutdown code that makes objects (a farewell effect) must not leave them behind.
            for (int i = 0; i < 8; ++i) GetWorld().CreateObject("late");
        }
    };
    // Four roots that each make eight objects while being destroyed leave Clear with 32 more to
    // remove.
    for (int i = 0; i < 4; ++i) world.CreateObject("root").AddComponent<Spawner>();
    g_calls.clear();
    world.Clear();
    ASSERT_EQ(g_calls.size(), 8u);
    // The calls come in pairs: each object is disabled right before its own destruction, not all
    // disabled first and destroyed later.
    for (size_t i = 0; i < g_calls.size(); i += 2) {
        EXPECT_EQ(g_calls[i], "s.OnDisable");
        EXPECT_EQ(g_calls[i + 1], "s.OnDestroy");
    }
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentDestroyedInsideAnotherOnDestroyGoesInTheSameFrame) {
    struct Dropper : eng::Component {
        eng::Handle<eng::Component> victim;
        void OnDestroy() override {
            if (victim) GetWorld().Destroy(*victim);
        }
    };
    auto& a = world.CreateObject("a");
    auto& keeper = world.CreateObject("keeper");
    auto& r = keeper.AddComponent<Recorder>();
    // The victim sits on another object, which is not destroyed itself: afterwards the keeper is
    // still there, with no components.
    a.AddComponent<Dropper>().victim = &r;
    eng::Handle<Recorder> hr(&r);
    world.Destroy(a);
    world.RunFrame(0.001f);
    EXPECT_FALSE(hr);
    EXPECT_EQ(keeper.Components().size(), 0u);
}

TEST_F(LifecycleTest, ReparentingAcrossScenesMovesTheWholeBranch) {
    auto& there = world.CreateObject("there");
    eng::Scene& content = world.AddScene("content");
    // The new parent has to be in the other scene before the branch is attached, since the branch
    // takes its scene from that parent.
    world.MoveToScene(there, content);
    auto& branch = world.CreateObject("branch");
    auto& leaf = world.CreateObject("leaf", &branch);
    branch.SetParent(&there);
    EXPECT_EQ(branch.GetScene(), &content);
    // Only the branch was given a new parent; the leaf's scene must follow through the hierarchy.
    EXPECT_EQ(leaf.GetScene(), &content);
    leaf.SetParent(nullptr);  // a root of the scene it is in now
    EXPECT_EQ(content.FindRoot("leaf"), &leaf);
    EXPECT_EQ(world.MainScene().FindRoot("leaf"), nullptr);
}

}  // namespace
