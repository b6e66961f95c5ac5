/*
 * Checks how render components get their values from prefab JSON and what fog does with them. Text
 * goes through the local Parse helper; a good prefab is then instantiated into a world and cloned
 * there, while a bad one must yield null and an error that locates the field. Layer names are
 * global state, so each test that parses sets them first. The fog test needs no prefab and sets
 * the fields directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

std::shared_ptr<const eng::Prefab> Parse(const std::string& text, std::string& error) {
    // The callback refuses each request: the comma expression stores "none" as the error, then
    // returns null. The name "stage.json" is what error messages are expected to carry.
    return eng::Prefab::Parse(
        text, "stage.json", [](const std::string&, std::string& e) { return e = "none", nullptr; }, error);
}

TEST(RenderFields, ComponentsReadTheirFieldsFromPrefabs) {
    // A name's position is its bit: "default" is bit 0 and "stage" bit 2, so the camera's mask
    // becomes 0b101, with "ui" left out.
    eng::LayerNames::Set({"default", "ui", "stage"});
    std::string error;
    auto prefab = Parse(R"({"name": "Stage", "components": [
        {"type": "Camera", "projection": "orthographic", "orthographicSize": 5.4, "clear": "color",
         "background": "#203040", "cullingMask": ["default", "stage"], "main": true},
        {"type": "Light", "role": "fill", "intensity": 0.5, "shadows": false},
        {"type": "MeshRenderer", "shape": "wedge", "size": [1, 2, 3], "tint": "#ff000080",
         "castShadows": "shadowsOnly", "scrollSpeed": [0.5, 0]},
        {"type": "SpriteRenderer", "texture": "fx/spark", "facing": "camera", "blend": "additive"},
        {"type": "RenderSettings", "fog": true, "fogMode": "linear", "sky": ["#ffffff", "#808080", "#000000"]}]})",
                        error);
    ASSERT_TRUE(prefab) << error;
    eng::World world;
    eng::GameObject* o = prefab->Instantiate(world);
    ASSERT_TRUE(o);
    auto* cam = o->GetComponent<eng::Camera>();
    EXPECT_EQ(cam->projection, eng::Projection::Orthographic);
    EXPECT_EQ(cam->cullingMask, 0b101u);
    EXPECT_TRUE(cam->main);
    EXPECT_EQ(o->GetComponent<eng::Light>()->role, eng::LightRole::Fill);
    auto* mesh = o->GetComponent<eng::MeshRenderer>();
    EXPECT_EQ(mesh->shape, eng::Shape::Wedge);
    EXPECT_EQ(mesh->castShadows, eng::ShadowCasting::ShadowsOnly);
    // The last hex pair of the tint is alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(mesh->tint.a, 128 / 255.f, 1e-3f);
    EXPECT_EQ(o->GetComponent<eng::SpriteRenderer>()->blend, eng::BlendMode::Additive);
    const auto& settings = eng::RenderSettings::Of(world);
    EXPECT_TRUE(settings.fog);
    // The third sky colour is the bottom one, and a colour written without alpha gets 1.
    EXPECT_EQ(settings.sky.bottom, glm::vec4(0, 0, 0, 1));

    // A clone copies the fields with their own readers too.
    eng::GameObject& copy = world.Instantiate(*o);
    EXPECT_EQ(copy.GetComponent<eng::Camera>()->cullingMask, 0b101u);
    EXPECT_EQ(copy.GetComponent<eng::RenderSettings>()->sky.bottom, glm::vec4(0, 0, 0, 1));
}

TEST(RenderFields, BadValuesNameTheFileAndPlace) {
    eng::LayerNames::Set({"default"});
    struct Case {
        const char* component;
        // Path that the error must contain. The search is for a substring, so a longer path into
        // the field, such as one ending in /sky/0, passes too.
        const char* pointer;
    } cases[] = {
        {R"({"type": "MeshRenderer", "shape": "teapot"})", "/components/0/shape"},
        {R"({"type": "Camera", "cullingMask": ["nowhere"]})", "/components/0/cullingMask"},
        {R"({"type": "RenderSettings", "sky": ["#fff"]})", "/components/0/sky"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The case's component is the only one in the list, hence index 0 in the paths.
        auto prefab = Parse(std::string(R"({"name": "x", "components": [)") + c.component + "]}", error);
        ASSERT_FALSE(prefab) << c.component;
        EXPECT_NE(error.find("stage.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.pointer), std::string::npos) << error;
    }
}

TEST(RenderSettings, FogVisibilityByMode) {
    eng::RenderSettings s;
    EXPECT_EQ(s.FogVisibility(100), 1);  // fog off
    s.fog = true;
    s.fogMode = eng::FogMode::Linear;
    s.fogStart = 10;
    s.fogEnd = 20;
    // Without clamping, the linear formula would give 1.5 here and -1 at distance 30.
    EXPECT_EQ(s.FogVisibility(5), 1);
    // (20 - 15) / (20 - 10) = 0.5.
    EXPECT_NEAR(s.FogVisibility(15), 0.5f, 1e-5f);
    EXPECT_EQ(s.FogVisibility(30), 0);
    s.fogMode = eng::FogMode::Exponential;
    s.fogDensity = 0.1f;
    EXPECT_NEAR(s.FogVisibility(10), std::exp(-1.f), 1e-5f);
    s.fogMode = eng::FogMode::ExponentialSquared;
    // The density of 0.1 still applies: (0.1 * 20) squared is 4, where the plain exponential mode
    // would give exp(-2).
    EXPECT_NEAR(s.FogVisibility(20), std::exp(-4.f), 1e-5f);
}

}  // namespace
