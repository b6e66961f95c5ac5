/*
 * Calls SetupStageCamera once for each mode in a table and compares the main camera's place,
 * direction, projection and size with the expected row. Both cameras start from the same
 * non-default pose, so a value left alone can be told from one that was set.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameServices.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// Each mode's baseline goes on the main camera only; an unknown mode leaves it where the stage put it.
TEST(StageCamera, EachModePlacesTheMainCameraAsItsTableSays) {
    struct Case {
        int mode;
        glm::vec3 position;
        float pitch;
        eng::Projection projection;
        float orthographicSize;
    };
    const glm::vec3 start{3, 4, -20};
    // Modes 0 and 2 share a place and differ in projection. Only mode 0 sets the orthographic
    // size; the 2 in the other rows is the starting value.
    const Case cases[] = {
        {0, {0, 0, -10}, 0, eng::Projection::Orthographic, 5.4f},
        {1, {0, 19, -10.5f}, 62, eng::Projection::Perspective, 2},
        {2, {0, 0, -10}, 0, eng::Projection::Perspective, 2},
        {3, start, 10, eng::Projection::Perspective, 2},
        {-1, start, 10, eng::Projection::Perspective, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        eng::World world;
        // Made before the main camera, so taking the first camera found would fail the test.
        eng::Camera& other = world.CreateObject("Other").AddComponent<eng::Camera>();
        eng::Camera& main = world.CreateObject("Main").AddComponent<eng::Camera>();
        main.main = true;
        for (eng::Camera* cam : {&other, &main}) {
            cam->orthographicSize = 2;
            cam->GetTransform().SetPosition(start);
            cam->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(10, 0, 0))));
        }
        GameServices::SetupStageCamera(world, c.mode);

        const eng::Transform& t = main.GetTransform();
        EXPECT_NEAR(glm::distance(t.Position(), c.position), 0, 1e-4f);
        const glm::vec3 forward = t.Forward();
        // Compares directions, since a quaternion and its negative are the same rotation. A
        // positive pitch turns +z downwards: 62 degrees gives about (0, -0.88, 0.47).
        const glm::vec3 expected = glm::quat(glm::radians(glm::vec3(c.pitch, 0, 0))) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(forward, expected), 0, 1e-4f);
        EXPECT_EQ(main.projection, c.projection);
        EXPECT_FLOAT_EQ(main.orthographicSize, c.orthographicSize);
        if (c.mode == 1) {
            EXPECT_LT(forward.y, 0) << "tilted down onto the stage";
        }
        EXPECT_EQ(other.GetTransform().Position(), start) << "only the main camera moves";
    }
}

}  // namespace
}  // namespace jiffy
