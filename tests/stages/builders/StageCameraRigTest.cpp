#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameServices.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "stages/builders/StageCameraRig.h"

namespace jiffy {
namespace {

// A stage composed for its own framing keeps it under every kind's baseline: the rig gives back the
// place, tilt and lens the camera was laid out with.
TEST(StageCameraRig, TheStageFramingStandsOverEveryBaseline) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        eng::World world;
        eng::GameObject& stage = world.CreateObject("Stage");
        stage.GetTransform().SetPosition({1, 0, 0});
        eng::GameObject& rigObject = world.CreateObject("Camera", &stage);
        auto& camera = rigObject.AddComponent<eng::Camera>();
        camera.main = true;
        camera.fieldOfView = 42;
        rigObject.GetTransform().SetLocalPosition({2.6f, 3.7f, -10});
        rigObject.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(6, 0, 0))));
        rigObject.AddComponent<StageCameraRig>();

        GameServices::SetupStageCamera(world, mode);
        StageCameraRig::ApplyAll(&stage);

        EXPECT_EQ(camera.projection, eng::Projection::Perspective);
        EXPECT_FLOAT_EQ(camera.fieldOfView, 42);
        EXPECT_NEAR(glm::distance(rigObject.GetTransform().Position(), glm::vec3(3.6f, 3.7f, -10)), 0, 1e-4f);
        const glm::quat q = rigObject.GetTransform().LocalRotation();
        EXPECT_NEAR(glm::abs(glm::dot(q, glm::quat(glm::radians(glm::vec3(6, 0, 0))))), 1, 1e-5f);
    }
}

}  // namespace
}  // namespace jiffy
