// The pointer finds world objects through the host's collider pickers when no interface object is hit.
#include <gtest/gtest.h>

#include "engine/canvas/CanvasSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

TEST(HostPick, ThePointerPicks3DThen2DCollidersThroughTheMainCamera) {
    eng::HostOptions options;
    options.contentRoot = std::string(JIFFY_SOURCE_DIR) + "/content";
    options.showWindow = false;
    options.needDisplay = false;
    options.realtimeAudio = false;
    options.pumpEvents = false;
    eng::Host host(options);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    eng::World& world = host.GetWorld();
    auto& cam = world.CreateObject("Camera");
    // From z -10 the camera looks along +z, with the box 12 units ahead in the middle of the view
    // and the flat collider 10 units ahead, 3 to the side, so neither hides the other.
    cam.GetTransform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>().main = true;
    auto& box = world.CreateObject("Box");
    box.GetTransform().SetLocalPosition({0, 0, 2});
    box.AddComponent<eng::BoxCollider>();
    auto& flat = world.CreateObject("Flat");
    flat.GetTransform().SetLocalPosition({3, 0, 0});
    flat.AddComponent<eng::BoxCollider2D>();
    host.Frame(1.0f / 60, false);

    eng::Camera* camera = eng::Camera::Main(world);
    ASSERT_TRUE(camera);
    auto* canvas = world.Service<eng::CanvasSystem>();
    ASSERT_TRUE(canvas);
    // Screen points come from the camera itself, so the test does not depend on the view's size;
    // the cast to vec2 below drops the depth.
    glm::vec3 boxOnScreen = camera->WorldToScreenPoint({0, 0, 2});
    glm::vec3 flatOnScreen = camera->WorldToScreenPoint({3, 0, 0});
    EXPECT_EQ(canvas->Pick(glm::vec2(boxOnScreen)).object, &box);
    EXPECT_EQ(canvas->Pick(glm::vec2(flatOnScreen)).object, &flat);
    // 300 pixels off the flat collider's centre lies clear of both objects, and a miss gives a
    // null object rather than the nearest one.
    EXPECT_EQ(canvas->Pick(glm::vec2(flatOnScreen) + glm::vec2(0, 300)).object, nullptr);
    world.Clear();
}

}  // namespace
