#include <gtest/gtest.h>

#include <algorithm>

#include "AnimationTestSupport.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Prefab.h"

#include <glm/gtc/quaternion.hpp>

namespace animtest {
namespace {

std::vector<std::string> g_trace;

// Records its calls, tagged, so that the order across states can be read back.
struct Trace : eng::StateBehaviour {
    std::string tag;
    int entries = 0;
    void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) override {
        ++entries;
        g_trace.push_back(tag + ".enter");
    }
    void OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo&, int) override {
        g_trace.push_back(tag + ".update");
    }
    void OnStateExit(eng::Animator&, const eng::AnimatorStateInfo&, int) override {
        g_trace.push_back(tag + ".exit");
    }
    static void Fields(eng::BehaviourFieldList<Trace>& f) { f("tag", &Trace::tag); }
};
JIFFY_STATE_BEHAVIOUR(Trace)

// Plays another state as soon as its own is entered.
struct Redirect : eng::StateBehaviour {
    std::string to;
    void OnStateEnter(eng::Animator& a, const eng::AnimatorStateInfo&, int layer) override {
        a.Play(to, layer);
    }
    static void Fields(eng::BehaviourFieldList<Redirect>& f) { f("to", &Redirect::to); }
};
JIFFY_STATE_BEHAVIOUR(Redirect)

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        g_trace.clear();
        files["clips/bob"] = R"({"loop": true, "length": 1,
            "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]})";
        files["clips/wave"] = R"({"tracks": [{"property": "Gauge.level", "keys": [[0, 0], [0.5, 1]]}]})";
        files["clips/hide"] = R"({"length": 0.5, "tracks": [
            {"path": "Lid", "property": "active", "keys": [[0, false]]},
            {"property": "Gauge.enabled", "keys": [[0, false]]},
            {"property": "Gauge.lit", "keys": [[0, true]]}]})";
        files["clips/glow"] = R"({"loop": true, "tracks": [{"property": "Gauge.level", "keys": [[0, 10]]}]})";
        files["clips/tick"] = R"({"loop": true, "length": 0.5,
            "events": [{"time": 0, "name": "start"}, {"time": 0.2, "name": "mid", "string": "x"}]})";
        files["clips/turn"] =
            R"({"tracks": [{"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]})";
        files["clips/once"] = R"({"length": 0.5, "events": [{"time": 0.4, "name": "done"}]})";
        files["figure"] = R"({
            "parameters": [{"name": "SpeedScale", "default": 1}, {"name": "T"}],
            "layers": [
              {"name": "Base", "default": "Idle", "states": [
                {"name": "Idle", "clip": "clips/bob"},
                {"name": "Wave", "clip": "clips/wave"},
                {"name": "Hide", "clip": "clips/hide"},
                {"name": "Fast", "clip": "clips/bob", "speed": 2, "speedParameter": "SpeedScale"},
                {"name": "Scrub", "clip": "clips/wave", "timeParameter": "T"},
                {"name": "Tick", "clip": "clips/tick", "behaviours": [{"type": "Trace", "tag": "T"}]},
                {"name": "Once", "clip": "clips/once"},
                {"name": "Turn", "clip": "clips/turn"},
                {"name": "A", "behaviours": [{"type": "Trace", "tag": "A"}]},
                {"name": "B", "behaviours": [{"type": "Trace", "tag": "B"}]},
                {"name": "C", "behaviours": [{"type": "Trace", "tag": "C"}, {"type": "Redirect", "to": "A"}]}]},
              {"name": "Face", "weight": 0.5, "default": "Blank", "states": [
                {"name": "Blank"}, {"name": "Glow", "clip": "clips/glow"}]}]})";
    }

    // A figure with a lid child and a gauge.
    eng::Animator& Figure() {
        auto& o = world.CreateObject("figure");
        world.CreateObject("Lid", &o);
        gauge = &o.AddComponent<Gauge>();
        events = &o.AddComponent<EventLog>();
        return MakeAnimated("figure", &o);
    }
    float Y(eng::Animator& a) { return a.Object().GetTransform().LocalPosition().y; }

    Gauge* gauge = nullptr;
    EventLog* events = nullptr;
};

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneAndSpeedsScaleIt) {
    struct Case {
        const char* state;
        float speedScale, animatorSpeed;
        float normalized, length, y, level;
    };
    // 91 frames after Play: the first shows the start point, the other 90 run 1.5 s.
    for (const Case& c : std::vector<Case>{
             {"Idle", 1, 1, 1.5f, 1, 0.5f, 0},
             {"Wave", 1, 1, 3.0f, 0.5f, 0, 1},        // one-shot: the time runs on, the pose holds
             {"Fast", 0.5f, 1, 1.5f, 0.5f, 0.5f, 0},  // state speed 2 x parameter 0.5
             {"Fast", 1, 2, 6.0f, 0.5f, 0, 0},        // state speed 2 x animator speed 2
             {"Idle", 1, -1, -1.5f, 1, 0.5f, 0},      // backwards, wrapping
         }) {
        auto& a = Figure();
        a.speed = c.animatorSpeed;
        a.SetFloat("SpeedScale", c.speedScale);
        a.Play(c.state, 0);
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(c.state));  // at once, before any step
        Frames(91);
        auto info = a.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state) && info.IsName(std::string("Base.") + c.state));
        EXPECT_NEAR(info.normalizedTime, c.normalized, 1e-3) << c.state << " x" << c.animatorSpeed;
        EXPECT_NEAR(info.length, c.length, 1e-6);
        EXPECT_NEAR(Y(a), c.y, 1e-3) << c.state;
        EXPECT_NEAR(gauge->level, c.level, 1e-4) << c.state;
        world.Destroy(a.Object());
        Frames(1);
    }
    auto& a = Figure();
    a.Play("Scrub", 0);
    a.SetFloat("T", 0.5f);
    Frames(30);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6);  // held by the parameter
    EXPECT_NEAR(gauge->level, 0.5f, 1e-5);
    a.Play("Idle", 0, 0.25f);
    Frames(1);
    EXPECT_NEAR(Y(a), 0.25f, 1e-5);  // starts where asked
}

TEST_F(AnimatorTest, CrossFadeLastsFixedSecondsAndBlendsBothStates) {
    auto& a = Figure();
    a.Play("Idle", 0, 0.5f);
    Frames(1);
    a.CrossFadeInFixedTime("Wave", 0.25f, 0);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Frames(6);
    // Idle ran on to 0.6 and has 60% of the say; Wave ran 5 frames and has 40%.
    EXPECT_NEAR(Y(a), 0.6f * 0.6f, 1e-4);
    EXPECT_NEAR(gauge->level, 0.4f * (5 / 30.0f), 1e-4);
    auto current = a.GetCurrentAnimatorClipInfo(0), next = a.GetNextAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].clip->Name(), "wave");
    EXPECT_NEAR(current[0].weight, 0.6f, 1e-4);
    Frames(8);
    EXPECT_TRUE(a.IsInTransition(0));  // 14 frames: 0.233 s
    Frames(2);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_EQ(a.GetNextAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_NEAR(Y(a), 0, 1e-6);  // back to where it stood before the animator moved it

    // The fade takes animator time: at speed 2 it is over in half the frames, whatever the clip's length.
    a.speed = 2;
    a.CrossFadeInFixedTime("Idle", 0.25f, 0, 0.5f);
    Frames(7);
    EXPECT_TRUE(a.IsInTransition(0));
    Frames(1);
    EXPECT_FALSE(a.IsInTransition(0));

    // Unscaled animators go on while time is stopped; the others hold.
    auto& other = Figure();
    other.updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    world.GetTime().timeScale = 0;
    float held = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
    other.Play("Idle", 0);
    other.CrossFadeInFixedTime("Wave", 0.1f, 0);
    Frames(10);
    EXPECT_FALSE(other.IsInTransition(0));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, held);
}

TEST_F(AnimatorTest, EventsFireOnceEachLoopAlsoWhenAFrameSkipsPast) {
    auto& a = Figure();
    a.Play("Tick", 0);
    Frames(60);  // 0 to 0.983 s over a 0.5 s loop
    EXPECT_EQ(events->heard, (std::vector<std::string>{"start", "mid:x", "start", "mid:x"}));
    events->heard.clear();
    Frames(1, 0.3f);  // to 1.283: past 1.0 and 1.2 in one step
    EXPECT_EQ(events->heard, (std::vector<std::string>{"start", "mid:x"}));
    events->heard.clear();
    Frames(1, 0.3f);  // to 1.583
    EXPECT_EQ(events->heard, (std::vector<std::string>{"start"}));

    events->heard.clear();
    a.Play("Once", 0);
    Frames(1, 0.3f);
    Frames(1, 0.3f);
    Frames(30);
    EXPECT_EQ(events->heard, (std::vector<std::string>{"done"}));  // a one-shot clip fires once
    a.Play("Once", 0);
    Frames(30);
    EXPECT_EQ(events->heard.size(), 2u);  // and again when played anew
}

TEST_F(AnimatorTest, BehavioursAreToldOfEntryUpdateAndExitInOrder) {
    auto& a = Figure();
    auto& b = Figure();
    EXPECT_NE(a.GetBehaviour<Trace>(), b.GetBehaviour<Trace>());  // each animator has its own copies
    world.Destroy(b.Object());
    a.Play("B", 0);
    a.Play("A", 0);  // B was never shown: it is neither entered nor left
    Frames(1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.enter", "A.update"}));
    g_trace.clear();
    a.Play("B", 0);
    Frames(1);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.exit", "B.enter", "B.update"}));
    g_trace.clear();
    a.CrossFadeInFixedTime("A", 0.04f, 0);  // three frames
    Frames(3);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.enter", "B.update", "A.update", "B.update", "A.update",
                                                 "B.exit", "A.update"}));
    g_trace.clear();
    a.Play("C", 0);  // C plays A from its entry; A shows from the next step
    Frames(2);
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"A.exit", "C.enter", "C.update", "C.exit", "A.enter", "A.update"}));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("A"));

    g_trace.clear();
    a.Play("Tick", 0);
    Frames(120);  // four loops: one entry
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "T.enter"), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "T.update"), 120);
}

TEST_F(AnimatorTest, FlagAndFieldTracksAndWhatIsLeftWhenAStateStops) {
    auto& a = Figure();
    eng::GameObject* lid = a.Object().FindChild("Lid");
    a.Play("Hide", 0);
    Frames(1);
    EXPECT_FALSE(lid->ActiveSelf());
    EXPECT_FALSE(gauge->Enabled());
    EXPECT_TRUE(gauge->lit);
    a.Play("Wave", 0, 1);
    Frames(1);
    // Hide's properties go back to what they were, once, then are the game's again.
    EXPECT_TRUE(lid->ActiveSelf());
    EXPECT_TRUE(gauge->Enabled());
    EXPECT_FALSE(gauge->lit);
    EXPECT_FLOAT_EQ(gauge->level, 1);
    lid->SetActive(false);
    Frames(3);
    EXPECT_FALSE(lid->ActiveSelf());

    // Layer 1 overrides by its weight; a state without a clip leaves the layers below alone.
    a.Play("Glow", 1);
    Frames(1);
    EXPECT_NEAR(gauge->level, 5.5f, 1e-5);
    a.SetLayerWeight(1, 1);
    Frames(1);
    EXPECT_NEAR(gauge->level, 10, 1e-5);
    a.Play("Blank", 1);
    Frames(1);
    EXPECT_NEAR(gauge->level, 1, 1e-5);
}

TEST_F(AnimatorTest, RotationKeysAreEulerDegreesAndFadeTheShortWay) {
    auto& a = Figure();
    eng::Transform& t = a.Object().GetTransform();
    a.Play("Turn", 0, 0.5f);
    Frames(1);
    glm::quat yaw45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::fabs(glm::dot(t.LocalRotation(), yaw45)), 1, 1e-6);
    a.Play("Turn", 0, 1);
    Frames(1);
    a.CrossFadeInFixedTime("Idle", 0.1f, 0);
    Frames(3);  // halfway from 90 degrees back to where it stood
    EXPECT_NEAR(glm::degrees(glm::angle(t.LocalRotation())), 45, 1e-3);
    EXPECT_NEAR(glm::axis(t.LocalRotation()).y, 1, 1e-4);
}

TEST_F(AnimatorTest, PrefabNamesTheControllerAndBadNamesAreReportedOnce) {
    std::string error;
    auto prefab = eng::Prefab::Parse(
        R"({"name": "Fig", "components": [{"type": "Animator", "controller": "figure", "updateMode": "unscaled"},
                                          {"type": "Gauge"}],
            "children": [{"name": "Lid"}]})",
        "fig.json", nullptr, error);
    ASSERT_TRUE(prefab) << error;
    eng::GameObject* fig = prefab->Instantiate(world);
    ASSERT_TRUE(fig);
    auto* a = fig->GetComponent<eng::Animator>();
    EXPECT_EQ(a->updateMode, eng::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(a->IsInitialized());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Blank"));
    EXPECT_EQ(a->LayerCount(), 2);
    EXPECT_EQ(a->ParameterCount(), 2);
    EXPECT_EQ(a->GetParameter(0).nameHash, eng::Animator::StringToHash("SpeedScale"));

    ErrorCatcher catcher;
    a->Play("Nope", 0);
    EXPECT_EQ(catcher.errors.size(), 1u);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    auto& broken = world.CreateObject("broken").AddComponent<eng::Animator>();
    broken.controllerKey = "missing";
    broken.Play("Idle");
    Frames(3);
    EXPECT_EQ(catcher.errors.size(), 2u) << catcher.errors.back();  // the failed load, told once
    EXPECT_FALSE(broken.IsInitialized());
}

}  // namespace
}  // namespace animtest
