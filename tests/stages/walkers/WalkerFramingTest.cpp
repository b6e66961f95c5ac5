#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "stages/walkers/WalkerFraming.h"

namespace jiffy {
namespace {

// The walker setting's camera, and a stage built as the walker stages are: a base under the whole
// stage, steps with a pit between them, and whatever stands highest.
class WalkerFramingTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = &world.CreateObject("Camera").AddComponent<eng::Camera>();
        camera->fieldOfView = 42;
        camera->GetTransform().SetPosition({0, 3.6f, -14.5f});
        camera->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(4, 0, 0))));
    }
    std::vector<eng::Bounds> Stage(float highest) const {
        return {{{-9, -2.25f, -0.8f}, {9, -1.25f, 0.8f}},
                {{-9, -1, -0.8f}, {-1, 0, 0.8f}},
                {{1, -1, -0.8f}, {9, 0, 0.8f}},
                {{-0.5f, -1.25f, -0.3f}, {0.5f, -0.9f, 0.3f}},  // spikes in the pit
                {{3, 0, -0.3f}, {3.6f, highest, 0.3f}}};
    }
    // The highest corner and the lowest front edge of a top face, on the frame.
    std::pair<float, float> TopAndFoot(const std::vector<eng::Bounds>& boxes) const {
        float top = -1e9f, foot = 1e9f;
        for (const auto& b : boxes)
            for (int c = 0; c < 8; ++c) {
                glm::vec3 p{c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z};
                float y = camera->WorldToViewportPoint(p).y;
                top = std::max(top, y);
                if (c & 2) foot = std::min(foot, y);
            }
        return {top, foot};
    }

    eng::World world;
    eng::Camera* camera = nullptr;
};

TEST_F(WalkerFramingTest, ALowStageIsRaisedUntilItsPitsReachTheFootAndATallOneStays) {
    // Low: the figures stand 1.5 high, far below the heads-up bar; the pits' floor sets the lift.
    const auto low = Stage(1.5f);
    const float lift = WalkerFraming::Lift(*camera, low);
    ASSERT_GT(lift, 0.5f);
    camera->GetTransform().SetPosition({0, 3.6f + lift, -14.5f});
    auto [top, foot] = TopAndFoot(low);
    EXPECT_NEAR(foot, WalkerFraming::kFootMargin, 0.01f);
    EXPECT_LT(top, WalkerFraming::kTopLimit);
    // Raised once, there is next to no room left (the lift is measured at the nearest depth, so it
    // falls short rather than overshoot).
    EXPECT_LT(WalkerFraming::Lift(*camera, low), 0.05f);

    // Medium: the top sets the lift, and it never pushes the stage under the bar.
    camera->GetTransform().SetPosition({0, 3.6f, -14.5f});
    const auto medium = Stage(6.2f);
    const float some = WalkerFraming::Lift(*camera, medium);
    EXPECT_GT(some, 0);
    EXPECT_LT(some, lift);
    camera->GetTransform().SetPosition({0, 3.6f + some, -14.5f});
    EXPECT_LE(TopAndFoot(medium).first, WalkerFraming::kTopLimit + 1e-4f);

    // Tall, up under the bar already, or nothing drawn: the camera stays.
    camera->GetTransform().SetPosition({0, 3.6f, -14.5f});
    EXPECT_EQ(WalkerFraming::Lift(*camera, Stage(7.6f)), 0);
    EXPECT_EQ(WalkerFraming::Lift(*camera, {}), 0);
}

}  // namespace
}  // namespace jiffy
