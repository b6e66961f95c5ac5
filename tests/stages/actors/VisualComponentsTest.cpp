/*
 * Runs small visual components in a bare world and compares the transforms, textures and sprite
 * sizes they leave behind. Each test builds its objects, advances whole frames so the components
 * can act, then reads the results; several change an input between frames to show whether a
 * component follows it, keeps its start value or ignores it. The two Apart overloads turn vector
 * and rotation comparisons into one number that is near zero on a match.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "stages/actors/CopyCameraRotation.h"
#include "stages/actors/KeyedSpriteRendererSwitcher.h"
#include "stages/actors/MaterialScroller.h"
#include "stages/actors/MaterialTextureSwitcher.h"
#include "stages/actors/MirrorLookAtCamera.h"
#include "stages/actors/ParentRotationCanceller.h"
#include "stages/actors/ScaleAndOffsetKeeper.h"
#include "stages/actors/SpriteScaleCompensator.h"
#include "stages/actors/WorldScaleKeeper.h"

namespace jiffy {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

float Apart(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b);
}
// For unit quaternions this is 0 for the same rotation and 1 for a half turn apart. The abs is
// needed because q and -q are the same rotation.
float Apart(const glm::quat& a, const glm::quat& b) {
    return 1 - glm::abs(glm::dot(a, b));
}

struct Visuals : ::testing::Test {
    eng::World world;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
    }
};

TEST_F(Visuals, BillboardsFaceTheCameraWithoutTurningAfterItOrCopyItsTurn) {
    auto& camera = world.CreateObject("Camera").AddComponent<eng::Camera>();
    camera.main = true;
    camera.GetTransform().SetPosition({5, 2, -10});
    camera.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(12, -20, 0))));
    eng::GameObject& sign = world.CreateObject("Sign");
    // The sign stands at the origin, so the line from camera to sign is (-5, -2, 10). Dropping x
    // gives the expected forward, which points away from the camera.
    sign.AddComponent<MirrorLookAtCamera>();
    eng::GameObject& card = world.CreateObject("Card");
    card.GetTransform().SetPosition({-3, 1, 4});
    card.AddComponent<CopyCameraRotation>();
    Frames(1);
    // It looks at (0, -2, 10): straight ahead, tilted a little down, not turned towards x = 5.
    EXPECT_LT(Apart(sign.GetTransform().Forward(), glm::normalize(glm::vec3(0, -2, 10))), 1e-4f);
    EXPECT_LT(Apart(card.GetTransform().Rotation(), camera.GetTransform().Rotation()), 1e-6f);
}

TEST_F(Visuals, TextureSwitchersShowTheFirstEntryOfTheKeyAndTryEachKeyOnce) {
    eng::GameObject& box = world.CreateObject("Box");
    auto& mesh = box.AddComponent<eng::MeshRenderer>();
    mesh.texture = "start";
    auto& paint = box.AddComponent<MaterialTextureSwitcher>();
    // "a" is listed twice with different textures, so the result tells which pair wins.
    paint.keys = {"a", "b", "a"};
    paint.textures = {"ta", "tb", "ta2"};
    auto& sprite = box.AddComponent<eng::SpriteRenderer>();
    auto& badge = box.AddComponent<KeyedSpriteRendererSwitcher>();
    badge.keys = {"gold", "silver"};
    badge.sprites = {"art/gold", "art/silver"};
    // Set before the first frame, so the sprite must change without a later key change.
    badge.SetKey("silver");

    paint.SetKey("a");
    Frames(1);
    EXPECT_EQ(mesh.texture, "ta") << "the first entry of the key";
    EXPECT_EQ(sprite.texture, "art/silver") << "applied at start";
    paint.SetKey("c");
    Frames(1);
    EXPECT_EQ(mesh.texture, "ta") << "no entry: the texture stays";
    // A value found in neither list, so any write by the switcher during the next frame would
    // show.
    mesh.texture = "by hand";
    Frames(1);
    EXPECT_EQ(mesh.texture, "by hand") << "the missing key is not tried again";
    paint.SetKey("b");
    badge.SetKey("gold");
    Frames(1);
    EXPECT_EQ(mesh.texture, "tb");
    EXPECT_EQ(sprite.texture, "art/gold");
}

TEST_F(Visuals, TextureSwitchersKeepTheirOwnRuleForEmptyLists) {
    eng::GameObject& box = world.CreateObject("Box");
    auto& mesh = box.AddComponent<eng::MeshRenderer>();
    mesh.texture = "start";
    auto& paint = box.AddComponent<MaterialTextureSwitcher>();
    paint.keys = {"a"};  // no textures yet
    paint.SetKey("a");
    auto& sprite = box.AddComponent<eng::SpriteRenderer>();
    sprite.texture = "start";
    auto& badge = box.AddComponent<KeyedSpriteRendererSwitcher>();
    badge.SetKey("a");  // no entries yet
    Frames(1);
    EXPECT_EQ(mesh.texture, "start");
    EXPECT_EQ(sprite.texture, "start");

    // The lists are filled without calling SetKey again, so only a lookup still pending from the
    // first frame can change a texture. The mesh switcher had a key without a texture and still
    // looks; the sprite switcher had no entries at all and has stopped.
    paint.textures = {"ta"};
    badge.keys = {"a"};
    badge.sprites = {"sa"};
    Frames(1);
    EXPECT_EQ(mesh.texture, "ta") << "a key without a pair is looked up again";
    EXPECT_EQ(sprite.texture, "start") << "the lookup with empty lists settled the key";
}

TEST_F(Visuals, KeepersHoldTheirWorldScaleAndUndoTheParentsTurn) {
    eng::GameObject& parent = world.CreateObject("Figure");
    parent.GetTransform().SetLocalEuler({0, 90, 0});

    eng::GameObject& label = world.CreateObject("Label", &parent);
    label.AddComponent<WorldScaleKeeper>();
    eng::GameObject& badge = world.CreateObject("Badge", &parent);
    badge.GetTransform().SetLocalPosition({1, 2, 3});
    badge.AddComponent<ScaleAndOffsetKeeper>();
    eng::GameObject& tag = world.CreateObject("Tag", &parent);
    tag.AddComponent<eng::SpriteRenderer>().size = {1, 0.5f};
    tag.AddComponent<SpriteScaleCompensator>();
    eng::GameObject& shadow = world.CreateObject("Shadow", &parent);
    // A tilt of its own under a parent turned by 90 degrees: the component must remove the
    // parent's turn and keep this one.
    shadow.GetTransform().SetLocalEuler({10, 0, 0});
    shadow.AddComponent<ParentRotationCanceller>();
    Frames(1);
    // Comes after a first frame so that the components have already taken their start values.
    // Uneven factors make a mix-up of axes visible.
    parent.GetTransform().SetLocalScale({2, 3, 1});  // the figure grows after they started
    Frames(2);

    EXPECT_LT(Apart(label.GetTransform().LossyScale(), glm::vec3(1)), 1e-5f);
    EXPECT_LT(Apart(badge.GetTransform().LossyScale(), glm::vec3(1)), 1e-5f);
    // To stay at world scale 1 under (2, 3, 1) the local scale becomes (1/2, 1/3, 1). The expected
    // position is then x = (0.25 + 1) * 1 = 1.25 and y = (1/3 + 1) * 2 = 2.667, with z left at 3.
    const glm::vec3 s = badge.GetTransform().LocalScale();
    EXPECT_LT(Apart(badge.GetTransform().LocalPosition(),
                    glm::vec3(((1 - s.x) * 0.5f + 1) * 1, ((1 - s.y) * 0.5f + 1) * 2, 3)),
              1e-4f)
        << "pushed out as its own scale shrinks";
    // Had the local scale stayed at 1, the formula above would give the start position and still
    // match; this rules that out.
    EXPECT_GT(badge.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_LT(Apart(tag.GetTransform().LossyScale(), glm::vec3(1)), 1e-5f);
    // The tag's world scale is held at 1, so the parent's growth has to appear in the sprite size
    // instead: 1 * 2 = 2 and 0.5 * 3 = 1.5.
    const glm::vec2 size = tag.GetComponent<eng::SpriteRenderer>()->size;
    EXPECT_NEAR(size.x, 2, 1e-4f) << "its start size times the parent's scale";
    EXPECT_NEAR(size.y, 1.5f, 1e-4f);
    EXPECT_LT(Apart(shadow.GetTransform().Rotation(), glm::quat(glm::radians(glm::vec3(10, 0, 0)))), 1e-5f)
        << "level as it started, though the figure turned";
}

TEST_F(Visuals, AScrollerSlidesTheTextureFromItsStartOffsetInScaledTime) {
    eng::GameObject& belt = world.CreateObject("Belt");
    auto& mesh = belt.AddComponent<eng::MeshRenderer>();
    mesh.textureOffset = {0.25f, 0};
    auto& scroll = belt.AddComponent<MaterialScroller>();
    scroll.scrollSpeedX = 1;
    scroll.scrollSpeedY = 0.5f;
    scroll.extraOffsetX = 0.1f;
    Frames(60);
    // After 60 frames, one second: start 0.25 + speed 1 * 1 s + extra 0.1 = 1.35, not wrapped back
    // below 1. The tolerance is far smaller than one frame's step of about 0.017, so a frame
    // skipped at the start would fail.
    EXPECT_NEAR(mesh.textureOffset.x, 1.35f, 1e-3f);
    EXPECT_NEAR(mesh.textureOffset.y, 0.5f, 1e-3f);
    world.GetTime().timeScale = 0;
    // At normal speed these 30 frames would add another 0.5 to x.
    Frames(30);
    EXPECT_NEAR(mesh.textureOffset.x, 1.35f, 1e-3f) << "stopped time holds it";
}

}  // namespace
}  // namespace jiffy
