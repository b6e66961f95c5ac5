#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

using eng::Camera;
using eng::Projection;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    Camera& Make(Projection p, glm::vec3 position = {0, 0, -10}) {
        auto& o = world.CreateObject("cam");
        o.GetTransform().SetLocalPosition(position);
        auto& c = o.AddComponent<Camera>();
        c.projection = p;
        c.SetTargetSize({1280, 720});
        return c;
    }
    eng::World world;
};

TEST_F(CameraTest, PerspectiveWorldToScreen) {
    Camera& c = Make(Projection::Perspective);
    c.fieldOfView = 90;
    ExpectNear(c.WorldToScreenPoint({0, 0, 0}), {640, 360, 10});
    // At distance 10 with a 90-degree vertical view, y = 10 is the top edge and x = 10 * aspect the right.
    ExpectNear(c.WorldToScreenPoint({0, 10, 0}), {640, 720, 10});
    ExpectNear(c.WorldToScreenPoint({-10 * 1280.f / 720.f, 0, 0}), {0, 360, 10});
    // Behind the camera: negative distance.
    EXPECT_LT(c.WorldToScreenPoint({0, 0, -20}).z, 0);
}

TEST_F(CameraTest, OrthographicWorldToScreenIgnoresDistance) {
    Camera& c = Make(Projection::Orthographic, {0, 0, -10});
    c.orthographicSize = 5.4f;
    float halfWidth = 5.4f * 1280.f / 720.f;
    ExpectNear(c.WorldToScreenPoint({halfWidth, 5.4f, 0}), {1280, 720, 10});
    ExpectNear(c.WorldToScreenPoint({-halfWidth, -5.4f, 30}), {0, 0, 40});
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForBothProjectionsAndViewports) {
    for (Projection p : {Projection::Perspective, Projection::Orthographic}) {
        Camera& c = Make(p, {3, 4, -8});
        c.GetTransform().LookAt({0, 0, 0});
        c.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
        for (glm::vec3 w : {glm::vec3(0, 0, 0), glm::vec3(1.5f, -2, 3), glm::vec3(-4, 1, 0.5f)}) {
            glm::vec3 s = c.WorldToScreenPoint(w);
            ExpectNear(c.ScreenToWorldPoint(s), w, 2e-3f);
            eng::Ray ray = c.ScreenPointToRay(glm::vec2(s));
            glm::vec3 toPoint = w - ray.origin;
            // The ray passes through the point.
            EXPECT_NEAR(glm::length(glm::cross(ray.direction, toPoint)) / glm::length(toPoint), 0, 1e-3f);
            EXPECT_GT(glm::dot(ray.direction, toPoint), 0);
        }
        // The viewport's corners map to the pixel rectangle's corners.
        glm::ivec4 rect = c.PixelRect();
        EXPECT_EQ(rect, glm::ivec4(320, 72, 640, 576));
        glm::vec3 corner = c.ViewportToWorld({1, 1, 5});
        glm::vec3 s = c.WorldToScreenPoint(corner);
        EXPECT_NEAR(s.x, 960, 0.05f);
        EXPECT_NEAR(s.y, 648, 0.05f);
        EXPECT_NEAR(s.z, 5, 1e-3f);
    }
}

TEST_F(CameraTest, MainPrefersMarkedActiveCamera) {
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& a = Make(Projection::Perspective);
    Camera& b = Make(Projection::Perspective);
    EXPECT_EQ(Camera::Main(world), &a);
    b.main = true;
    EXPECT_EQ(Camera::Main(world), &b);
    b.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(world), &a);
}

TEST_F(CameraTest, MainIsTheFirstInTheTreeNotTheFirstMadeAndSkipsWhatIsGoing) {
    Camera& a = Make(Projection::Perspective);
    Camera& b = Make(Projection::Perspective);
    // b's object moved in front of a's: a walk of the tree meets b first.
    b.Object().SetSiblingIndex(0);
    EXPECT_EQ(Camera::Main(world), &b);
    // Under a parent that comes later again, and marked main along with a: still the tree decides.
    auto& late = world.CreateObject("late");
    b.Object().SetParent(&late);
    a.main = b.main = true;
    EXPECT_EQ(Camera::Main(world), &a);
    // A root on its way out is not looked at, nor is a disabled camera.
    world.Destroy(a.Object());
    EXPECT_EQ(Camera::Main(world), &b);
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(CameraTest, SizeAllReachesSleepingCamerasWhenTheyWake) {
    auto& parent = world.CreateObject("off");
    parent.SetActive(false);
    auto& child = world.CreateObject("cam", &parent);
    auto& c = child.AddComponent<Camera>();
    Camera::SizeAll(world, {800, 600});
    parent.SetActive(true);
    EXPECT_EQ(c.TargetSize(), glm::ivec2(800, 600));
}

}  // namespace
