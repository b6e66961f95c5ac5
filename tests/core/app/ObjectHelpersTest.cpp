// The layer and animator helpers that content code uses on object trees.
#include <gtest/gtest.h>

#include "../../engine/animation/AnimationTestSupport.h"
#include "core/app/AnimatorExtensions.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

TEST(GameObjectUtilLayers, AnInactiveBranchKeepsItsLayerAndVisitsAreCounted) {
    eng::World world;
    eng::GameObject& root = world.CreateObject("root");
    eng::GameObject& a = world.CreateObject("A", &root);
    eng::GameObject& a1 = world.CreateObject("A1", &a);
    eng::GameObject& b = world.CreateObject("B", &root);
    eng::GameObject& b1 = world.CreateObject("B1", &b);
    // Only B itself is switched off; B1 is skipped because the walk does not go below an inactive
    // object. That leaves root, A and A1, hence the count of 3.
    b.SetActive(false);
    EXPECT_EQ(GameObjectUtil::SetLayerRecursiveAlt(&root, 5), 3);
    for (eng::GameObject* o : {&root, &a, &a1}) EXPECT_EQ(o->Layer(), 5) << o->Name();
    for (eng::GameObject* o : {&b, &b1}) EXPECT_EQ(o->Layer(), 0) << o->Name();
    EXPECT_EQ(GameObjectUtil::SetLayerRecursiveAlt(nullptr, 5), 0);
    GameObjectUtil::SetLayerRecursive(&root, "no such layer");  // an unknown name changes nothing
    EXPECT_EQ(root.Layer(), 5);
}

// Adds a two-state controller to the base fixture's files. The clips differ in length, 2 s for
// Walk and 1 s for Run, so a frame number worked out from the wrong clip would show.
class AnimatorExtensionsTest : public animtest::AnimationTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the entries must be in place before a test calls
        // MakeAnimated("walker").
        AnimationTest::SetUp();
        files["clips/two"] = R"({"loop": true, "length": 2})";
        files["clips/one"] = R"({"loop": true, "length": 1})";
        files["walker"] = R"({"layers": [{"name": "Base", "default": "Walk", "states": [
            {"name": "Walk", "clip": "clips/two"}, {"name": "Run", "clip": "clips/one"}]}]})";
    }
};

TEST_F(AnimatorExtensionsTest, FramesAndTimesReadThePlayingState) {
    eng::Animator& a = MakeAnimated("walker");
    a.Play("Walk", 0, 0.5f);
    Frames(1);
    // A copy taken while Walk plays. It is used again during the cross-fade below, where it
    // describes a state that is no longer the one being entered.
    const eng::AnimatorStateInfo walk = a.GetCurrentAnimatorStateInfo(0);
    // Half of a 2 s clip at speed 1 and 30 frames a second.
    EXPECT_EQ(AnimatorExtensions::GetCurrentFrame(&a, walk, 30), 30);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetStateNormalizedTime(&a, "Walk", 0), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetMatchingNormalizedTime(&a, walk, 0), 0.5f);

    // During a cross-fade the state being entered is the one that plays.
    a.CrossFadeInFixedTime("Run", 0.5f, 0);
    // Ten frames have to end inside the 0.5 s fade; the assertion after this stops the test if
    // they do not, since the checks below mean nothing outside a transition.
    Frames(10);
    ASSERT_TRUE(a.IsInTransition(0));
    EXPECT_GT(AnimatorExtensions::GetStateNormalizedTime(&a, "Run", 0), 0);
    // Walk is still blending out here, yet the helpers report 0 for it, the same value as for a
    // null animator. A caller cannot tell 0 progress from "not playing".
    EXPECT_EQ(AnimatorExtensions::GetStateNormalizedTime(&a, "Walk", 0), 0);
    EXPECT_EQ(AnimatorExtensions::GetMatchingNormalizedTime(&a, walk, 0), 0);
    EXPECT_EQ(AnimatorExtensions::GetCurrentFrame(&a, walk, 30), 0);

    EXPECT_EQ(AnimatorExtensions::GetStateNormalizedTime(nullptr, "Walk", 0), 0);
    EXPECT_EQ(AnimatorExtensions::FindClip(nullptr, "clips/two"), nullptr);
}

}  // namespace
}  // namespace jiffy
