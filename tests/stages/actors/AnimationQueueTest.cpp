/*
 * Runs real worlds at a fixed sixtieth of a second a frame and checks what an animation queue and
 * three small helper actors leave on animators, renderers and transforms. The fixture serves
 * controllers and clips from a map of JSON texts, so no asset files are needed and clip lengths
 * are known. Tests enqueue requests or set flags, run a counted number of frames, and only then
 * look, because requests wait in the queue until a frame processes them. The frame counts are
 * chosen against the one-second clips, so changing the clip length or the frame time moves the
 * expected results.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/app/AppRoot.h"
#include "core/app/PauseController.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimatedActor.h"
#include "stages/actors/AnimationQueue.h"
#include "stages/actors/KeyedObjectSwitcher.h"
#include "stages/actors/MaterialInstanceSwitcher.h"
#include "stages/actors/WorldScaleKeeper.h"

namespace jiffy {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A figure whose controller has one-second states A, B and C (and D with a speed parameter) on
// layer 0, with a renderer child, driven through an animation queue.
struct QueueTest : ::testing::Test {
    // The world comes first because the animation system is constructed on it, and members are
    // initialised in the order they are declared.
    eng::World world;
    eng::AnimationSystem system{world};
    // Clips and controllers share one key space: the controller texts name their clip by the key
    // it has here. C is the default state, so seeing A or B proves that a request was carried out.
    std::map<std::string, std::string> files{
        {"clips/second",
         R"({"length": 1, "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]})"},
        {"plain", R"({"layers": [{"name": "Base", "default": "C", "states": [
            {"name": "A", "clip": "clips/second"}, {"name": "B", "clip": "clips/second"},
            {"name": "C", "clip": "clips/second"}]}]})"},
        {"withSpeed", R"({"parameters": [{"name": "SpeedScale", "default": 1}],
            "layers": [{"name": "Base", "default": "C", "states": [{"name": "C", "clip": "clips/second"}]}]})"},
    };

    void SetUp() override {
        // The lambda looks in the map on each call; an unknown key reports an error and returns
        // false.
        system.Library().SetReader([this](const std::string& key, std::string& text, std::string& error) {
            auto it = files.find(key);
            if (it == files.end()) {
                error = "no file " + key;
                return false;
            }
            text = it->second;
            return true;
        });
    }

    // Controller and renderer are in place before the queue's setup tick. That tick is a whole
    // world frame, so other objects in the world advance with it.
    AnimationQueue& Figure(const char* controller = "plain") {
        eng::GameObject& o = world.CreateObject("figure");
        o.AddComponent<eng::Animator>().SetController(system.Library().Controller(controller));
        world.CreateObject("Body", &o).AddComponent<eng::MeshRenderer>();
        auto& q = o.AddComponent<AnimationQueue>();
        Frames(1);  // the first tick sets the queue up
        return q;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
    }
    static std::string Playing(AnimationQueue& q) {
        const eng::Animator& a = *q.GetAnimator();
        // During a fade the target state counts as the playing one, so a cross-fade shows up from
        // its first frame and not only when the blend is over.
        auto info = a.IsInTransition(0) ? a.GetNextAnimatorStateInfo(0) : a.GetCurrentAnimatorStateInfo(0);
        for (const char* s : {"A", "B", "C"})
            if (info.IsName(s)) return s;
        return "?";
    }
};

TEST_F(QueueTest, HeldCrossFadeMakesTheNextWaitUntilItHasPlayedThrough) {
    AnimationQueue& q = Figure();
    q.Enqueue("C", 0, false, 0, 0, false, false);
    Frames(1);
    q.Enqueue("A", 0, true, 0.1f, 0, false, true);
    q.Enqueue("B", 0, true, 0.1f, 0, false, false);
    Frames(1);
    EXPECT_EQ(Playing(q), "A") << "A cross-fades at once: C held nothing";
    EXPECT_EQ(q.GetPendingCount(0), 1);
    // 51 frames since A began make 0.85 of its one-second clip, so the held request still blocks
    // B.
    Frames(50);
    EXPECT_EQ(Playing(q), "A") << "B waits while A is below the end of its clip";
    // 66 frames make 1.1 seconds, past the end of A even with a frame or two of start-up delay.
    Frames(15);
    EXPECT_EQ(Playing(q), "B");
    EXPECT_EQ(q.GetPendingCount(0), 0);
    EXPECT_EQ(q.GetCurrentRequest(0)->stateName, "B");
}

TEST_F(QueueTest, PlayAtOnceNeverWaitsAndRunsTheWholeQueueInOneTick) {
    AnimationQueue& q = Figure();
    q.Enqueue("A", 0, false, 0, 0, false, true);
    q.Enqueue("B", 0, false, 0, 0, false, false);
    Frames(1);
    EXPECT_EQ(Playing(q), "A") << "a held request stops the layer for this frame";
    Frames(1);
    EXPECT_EQ(Playing(q), "B") << "and a play at once does not wait behind it";

    // None of these three is held, so one tick works through them in order and the last one, B,
    // stays as the current request.
    q.Enqueue("A", 0, false, 0, 0, false, false);
    q.Enqueue("C", 0, false, 0, 0, false, false);
    q.Enqueue("B", 0, false, 0, 0, false, false);
    Frames(1);
    EXPECT_EQ(q.GetPendingCount(0), 0);
    EXPECT_EQ(q.GetCurrentRequest(0)->stateName, "B");
}

TEST_F(QueueTest, CrossFadeToTheCurrentStateIsDroppedUnlessForced) {
    AnimationQueue& q = Figure();
    q.Enqueue("A", 0, false, 0, 0, false, false);
    // A is well into its clip, about two thirds, so a restart would show as progress falling below
    // the value read next.
    Frames(40);
    const float before = q.GetLayerProgress(0);
    q.Enqueue("A", 0, true, 0.1f, 0, false, false);
    Frames(1);
    EXPECT_EQ(q.GetPendingCount(0), 0);
    EXPECT_FALSE(q.GetAnimator()->IsInTransition(0)) << "nothing restarts";
    EXPECT_GT(q.GetLayerProgress(0), before);

    q.Enqueue("A", 0, true, 0.1f, 0, true, false);
    // Two frames are about 0.03 of the one-second clip: the 0.1 fade is still running, and the
    // restarted state is still below 0.1.
    Frames(2);
    EXPECT_TRUE(q.GetAnimator()->IsInTransition(0)) << "forced: the state restarts through a fade";
    EXPECT_LT(q.GetStateProgress(0), 0.1f);
}

TEST_F(QueueTest, FinishedAndProgressFollowTheCurrentRequest) {
    AnimationQueue& q = Figure();
    q.Enqueue("A", 0, false, 0, 0, false, false);
    EXPECT_FALSE(q.IsLayerFinished(0)) << "pending requests are not finished";
    EXPECT_EQ(q.GetLayerProgress(0), 0);
    // The first tick starts the state, and some thirty frames of a sixtieth then give 0.5; the
    // tolerance of 0.02 is just wider than one frame, about 0.017.
    Frames(31);
    EXPECT_NEAR(q.GetLayerProgress(0), 0.5f, 0.02f);
    EXPECT_FALSE(q.IsLayerFinished(0));
    // 62 frames exceed the 60 of the clip, so unclamped progress would go above 1.
    Frames(31);
    EXPECT_TRUE(q.IsLayerFinished(0));
    EXPECT_EQ(q.GetLayerProgress(0), 1.0f) << "clamped";

    // An actor without a queue counts as finished with no progress; with one it asks the queue.
    eng::GameObject& bare = world.CreateObject("bare");
    auto& actor = bare.AddComponent<AnimatedActor>();
    EXPECT_TRUE(actor.IsAnimationFinished());
    EXPECT_EQ(actor.GetAnimationProgress(), 0);
    EXPECT_EQ(actor.GetCurrentRequest(), nullptr);
    actor.Play("A");  // nothing to play on, nothing happens
    auto& figureActor = q.Object().AddComponent<AnimatedActor>();
    figureActor.CrossFade("B", 0);
    // The request has been queued but no frame has run, so the actor already reports unfinished.
    EXPECT_FALSE(figureActor.IsAnimationFinished());
    Frames(1);
    EXPECT_EQ(figureActor.GetCurrentRequest()->stateName, "B");
    EXPECT_EQ(figureActor.GetAnimatedObject(), &q.Object());
}

TEST_F(QueueTest, StoppedTimeAndPauseHoldTheAnimatorAndVisibility) {
    auto& app = world.CreateObject("Game").AddComponent<AppRoot>();
    AnimationQueue& q = Figure();
    auto* body = q.Object().FindChild("Body")->GetComponent<eng::MeshRenderer>();

    // Stopped time and the pause are separate holds. The request enqueued here stays pending
    // through both and is used below to tell when processing resumes.
    world.GetTime().timeScale = 0;
    q.ignorePause = true;
    q.Enqueue("A", 0, false, 0, 0, false, false);
    Frames(3);
    EXPECT_EQ(q.GetPendingCount(0), 1) << "nothing is processed while time stands, ignorePause or not";
    world.GetTime().timeScale = 1;
    q.ignorePause = false;

    app.Pause().RequestPause(true);
    // The request alone is not relied on: the controller is updated by hand, and the assertion
    // makes sure the pause is in force before the frames run.
    app.Pause().Update(0, nullptr, true);
    ASSERT_TRUE(app.Pause().Paused());
    q.visibleRequested = false;
    Frames(2);
    EXPECT_TRUE(body->Enabled()) << "visibility waits for the pause to end";
    EXPECT_FALSE(q.GetAnimator()->Enabled());
    EXPECT_EQ(q.GetPendingCount(0), 1);

    // Ignoring the pause lets the visibility requested earlier take effect at once, but a hidden
    // figure still gets no animation.
    q.ignorePause = true;
    Frames(1);
    EXPECT_FALSE(body->Enabled());
    EXPECT_FALSE(q.GetAnimator()->Enabled()) << "hidden: the animator stays off";
    q.visibleRequested = true;
    Frames(1);
    EXPECT_TRUE(q.GetAnimator()->Enabled()) << "ignorePause keeps animating while paused";
    EXPECT_EQ(q.GetPendingCount(0), 0);

    // Freeze wins over ignorePause: the game is still paused and the figure visible, yet the
    // animator goes off. The shadow mode set next is applied all the same, so freezing holds the
    // animation and not the renderer settings.
    q.freeze = true;
    Frames(1);
    EXPECT_FALSE(q.GetAnimator()->Enabled());
    q.shadowOnlyRequested = true;
    Frames(1);
    EXPECT_EQ(body->castShadows, eng::ShadowCasting::ShadowsOnly);
}

TEST_F(QueueTest, SpeedGoesToTheParameterWhenNegative) {
    struct Case {
        const char* controller;
        float speed, parameter, animatorSpeed;
    };
    // With the parameter, -1 goes into it and the animator stays at 1, while 2 goes to the
    // animator and leaves the parameter at its default of 1. Without the parameter, -1 lands on
    // the animator itself; the 0 in that case is not compared.
    for (const Case& c :
         {Case{"withSpeed", -1, -1, 1}, Case{"withSpeed", 2, 1, 2}, Case{"plain", -1, 0, -1}}) {
        AnimationQueue& q = Figure(c.controller);
        q.SetSpeed(c.speed);
        if (std::string(c.controller) == "withSpeed") {
            EXPECT_EQ(q.GetAnimator()->GetFloat("SpeedScale"), c.parameter);
        }
        EXPECT_EQ(q.GetAnimator()->speed, c.animatorSpeed) << c.controller << " " << c.speed;
    }
}

TEST_F(QueueTest, MaterialSwitcherDissolvesAndRestores) {
    eng::GameObject& o = world.CreateObject("opponent");
    auto& r = world.CreateObject("Body", &o).AddComponent<eng::MeshRenderer>();
    // Red is the renderer's own tint, which has to come back when the value returns to 0; at 0.5
    // the alternate white replaces it outright and is not blended with it.
    r.tint = {1, 0, 0, 1};
    auto& s = o.AddComponent<MaterialInstanceSwitcher>();
    s.alternateTint = {1, 1, 1, 1};
    Frames(1);
    s.SetValue(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(r.dissolve, 0.5f);
    EXPECT_EQ(r.tint, glm::vec4(1, 1, 1, 1));
    s.SetValue(0);
    Frames(1);
    EXPECT_FLOAT_EQ(r.dissolve, 0);
    EXPECT_EQ(r.tint, glm::vec4(1, 0, 0, 1));
}

TEST_F(QueueTest, KeyedSwitcherAndScaleKeeper) {
    eng::GameObject& o = world.CreateObject("looks");
    auto& a = world.CreateObject("A", &o);
    auto& b = world.CreateObject("B", &o);
    auto& c = world.CreateObject("C", &o);
    auto& k = o.AddComponent<KeyedObjectSwitcher>();
    // Keys and objects pair up by position, and a key may repeat: "a" selects the first and third
    // objects.
    k.keys = {"a", "b", "a"};
    k.objects = {&a, &b, &c};
    k.SetKey("a");
    Frames(1);
    EXPECT_TRUE(a.ActiveSelf() && c.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // Keys are matched, not object names: there is an object called C but no key "c", so all three
    // go inactive.
    k.SetKey("c");
    Frames(1);
    EXPECT_FALSE(a.ActiveSelf() || b.ActiveSelf() || c.ActiveSelf());

    eng::GameObject& parent = world.CreateObject("parent");
    eng::GameObject& child = world.CreateObject("label", &parent);
    child.AddComponent<WorldScaleKeeper>();
    Frames(1);
    // A parent scale of 2 is answered with a local scale of 1 / 2 = 0.5, which keeps the world
    // scale at 1.
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Frames(1);
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 0.5f, 1e-6);
    EXPECT_NEAR(child.GetTransform().LossyScale().x, 1.0f, 1e-6);
    // Only x is zero here, yet the whole frame is skipped: the local scale keeps the 0.5 from
    // before.
    parent.GetTransform().SetLocalScale({0, 2, 2});
    Frames(1);  // a flat parent: the frame is skipped, nothing is divided by zero
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 0.5f, 1e-6);
    EXPECT_FALSE(std::isnan(child.GetTransform().LocalScale().y));
}

}  // namespace
}  // namespace jiffy
