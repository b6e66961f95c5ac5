/*
 * Builds the workshop scene as a tree of objects under one root and returns pointers to the root,
 * figure and camera. BuildToyScene sets the surroundings, camera and lights first, then adds
 * floor, props and figure through Part, which makes one object with one mesh. Limbs and face hang
 * from joint or head parts, so turning a parent carries its children along.
 */
#include "ToyScene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace toy {

namespace {

// Takes 0xRRGGBB and returns each channel divided by 255 with alpha 1: 0xE9D2B4 becomes about
// (0.914, 0.824, 0.706, 1). No colour space conversion is done here.
glm::vec4 Rgb(int hex) {
    return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, 1};
}

// Position and euler are relative to the parent. The size goes to the renderer and not into the
// transform's scale, so children of a part are placed in plain units whatever the size of their
// parent.
eng::GameObject& Part(eng::World& w, eng::GameObject* parent, const char* name, eng::Shape shape,
                      glm::vec3 size, float bevel, int color, glm::vec3 position,
                      glm::vec3 euler = {0, 0, 0}) {
    auto& o = w.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalEuler(euler);
    auto& r = o.AddComponent<eng::MeshRenderer>();
    r.shape = shape;
    r.size = size;
    r.bevel = bevel;
    r.tint = Rgb(color);
    return o;
}

}  // namespace

ToyScene BuildToyScene(eng::World& w) {
    using eng::Shape;
    ToyScene scene;
    auto& root = w.CreateObject("Workshop");
    scene.root = &root;

    auto& settings = root.AddComponent<eng::RenderSettings>();
    settings.fog = true;
    settings.fogMode = eng::FogMode::Linear;
    // Along z the figure is 3.8 units from the camera, nearer than the fog's start, while the wall
    // at 9.1 lies inside the fog range.
    settings.fogStart = 6;
    settings.fogEnd = 22;
    settings.fogColor = Rgb(0xE9D2B4);
    settings.sky = {Rgb(0x9CB7D4), Rgb(0xF1DCC0), Rgb(0xB59A80)};
    settings.ambientSky = Rgb(0x8C96AA);
    settings.ambientGround = Rgb(0x6E5040);

    auto& cam = w.CreateObject("Camera", &root);
    cam.GetTransform().SetLocalPosition({-0.9f, 1.75f, -3.6f});
    cam.GetTransform().LookAt({0.15f, 0.8f, 0.2f});
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 42;
    camera.main = true;
    scene.camera = &cam;

    auto& key = w.CreateObject("Key light", &root);
    // No position is set for the lights, so the point looked at doubles as a direction: this one
    // shines down, to +x and away from the camera, and the fill comes from the other side.
    key.GetTransform().LookAt(glm::vec3(0.55f, -1.0f, 0.45f));
    auto& keyLight = key.AddComponent<eng::Light>();
    keyLight.color = Rgb(0xFFE2B8);
    keyLight.intensity = 1.25f;
    keyLight.shadowSoftness = 2.0f;
    auto& fill = w.CreateObject("Fill light", &root);
    fill.GetTransform().LookAt(glm::vec3(-0.6f, -0.3f, 0.5f));
    auto& fillLight = fill.AddComponent<eng::Light>();
    fillLight.role = eng::LightRole::Fill;
    fillLight.color = Rgb(0x7D93C8);
    fillLight.intensity = 0.45f;

    // Floor of planks in a few wood tones, and a back wall board.
    const int woods[] = {0xB07A4A, 0xA06C40, 0xBC8654, 0x9A653A};
    // Planks are 0.56 wide and 0.57 apart, which leaves a gap of 0.01. Their centre is half a
    // thickness below zero, so the floor's top is y = 0 and props stand on it at half their
    // height.
    for (int i = 0; i < 18; ++i) {
        Part(w, &root, "Plank", Shape::Box, {0.56f, 0.12f, 9}, 0.03f, woods[i % 4],
             {-5.1f + 0.57f * float(i), -0.06f, 2.5f});
    }
    Part(w, &root, "Wall", Shape::Box, {14, 4, 0.2f}, 0.05f, 0xC9A27A, {0, 2, 5.5f});

    // Props: a jar of paint with its lid, a toy block with a letter-like stripe, a ramp.
    Part(w, &root, "Jar", Shape::Cylinder, {0.7f, 0.8f, 0.7f}, 0.08f, 0x3D7FC2, {1.45f, 0.4f, 0.9f});
    // The jar's top is at 0.4 + 0.4 = 0.8, and so is the lid's underside, 0.86 - 0.06. Change one
    // and the other has to follow.
    Part(w, &root, "Lid", Shape::Cylinder, {0.76f, 0.12f, 0.76f}, 0.04f, 0xC9CDD3, {1.45f, 0.86f, 0.9f});
    Part(w, &root, "Block", Shape::Box, {0.6f, 0.6f, 0.6f}, 0.07f, 0xE5B73B, {-1.55f, 0.3f, 1.3f},
         {0, 25, 0});
    // Shares the block's position and turn but is 0.02 wider, so it stands out 0.01 on each side;
    // faces in the same plane would flicker.
    Part(w, &root, "Block stripe", Shape::Box, {0.62f, 0.14f, 0.62f}, 0.03f, 0xC8452F, {-1.55f, 0.3f, 1.3f},
         {0, 25, 0});
    Part(w, &root, "Ramp", Shape::Wedge, {0.7f, 0.45f, 0.9f}, 0.05f, 0x5E9E5A, {1.6f, 0.225f, -0.3f},
         {0, -20, 0});

    // The wind-up figure: a tin body, a round head with a face, jointed arms and legs, a key behind.
    auto& figure = w.CreateObject("Figure", &root);
    // The origin is at floor level between the feet, so the heights of the parts below are heights
    // above the floor.
    figure.GetTransform().SetLocalPosition({0, 0, 0.2f});
    figure.GetTransform().SetLocalEuler({0, -12, 0});
    scene.figure = &figure;
    Part(w, &figure, "Body", Shape::Box, {0.62f, 0.6f, 0.44f}, 0.14f, 0xD2443A, {0, 0.78f, 0});
    Part(w, &figure, "Belt", Shape::Cylinder, {0.66f, 0.09f, 0.66f}, 0.03f, 0xE8C25A, {0, 0.56f, 0},
         {0, 0, 0});
    Part(w, &figure, "Neck", Shape::Cylinder, {0.16f, 0.1f, 0.16f}, 0.02f, 0xC9CDD3, {0, 1.1f, 0});
    auto& head = Part(w, &figure, "Head", Shape::Sphere, {0.52f, 0.52f, 0.52f}, 0, 0xF3DEC2, {0, 1.37f, 0});
    // The face is on the -z side, towards the camera. An eye's centre is about 0.25 from the
    // head's centre, just under the head's radius of 0.26, so part of it shows.
    Part(w, &head, "Eye L", Shape::Sphere, {0.07f, 0.07f, 0.07f}, 0, 0x2A2220, {-0.09f, 0.04f, -0.23f});
    Part(w, &head, "Eye R", Shape::Sphere, {0.07f, 0.07f, 0.07f}, 0, 0x2A2220, {0.09f, 0.04f, -0.23f});
    Part(w, &head, "Cheek L", Shape::Sphere, {0.08f, 0.05f, 0.04f}, 0, 0xF08A86, {-0.15f, -0.05f, -0.2f});
    Part(w, &head, "Cheek R", Shape::Sphere, {0.08f, 0.05f, 0.04f}, 0, 0xF08A86, {0.15f, -0.05f, -0.2f});
    Part(w, &head, "Mouth", Shape::Capsule, {0.035f, 0.12f, 0.035f}, 0, 0x7A2A26, {0, -0.09f, -0.235f},
         {0, 0, 90});
    Part(w, &head, "Hat", Shape::Cone, {0.26f, 0.3f, 0.26f}, 0.03f, 0x3D7FC2, {0.03f, 0.33f, 0}, {0, 0, -12});
    // Sits on the tip of the tilted hat: half its height, 0.15, leaned by 12 degrees from (0.03,
    // 0.33) ends near (0.06, 0.48).
    Part(w, &head, "Hat bobble", Shape::Sphere, {0.08f, 0.08f, 0.08f}, 0, 0xF4F1EA, {0.06f, 0.48f, 0});
    for (int side : {-1, 1}) {
        float s = float(side);
        auto& shoulder = Part(w, &figure, side < 0 ? "Shoulder L" : "Shoulder R", Shape::Sphere,
                              {0.16f, 0.16f, 0.16f}, 0, 0xC9CDD3, {0.36f * s, 0.94f, 0});
        // Only the sideways lean is mirrored by s. The forward swing differs per side and is
        // opposite to that of the hip on the same side, which gives a walking pose.
        shoulder.GetTransform().SetLocalEuler({side < 0 ? -25.f : 20.f, 0, 18 * s});
        Part(w, &shoulder, "Arm", Shape::Capsule, {0.13f, 0.42f, 0.13f}, 0, 0xD2443A, {0, -0.2f, 0});
        Part(w, &shoulder, "Hand", Shape::Sphere, {0.14f, 0.14f, 0.14f}, 0, 0xF3DEC2, {0, -0.44f, 0});
        auto& hip = Part(w, &figure, side < 0 ? "Hip L" : "Hip R", Shape::Sphere, {0.14f, 0.14f, 0.14f}, 0,
                         0xC9CDD3, {0.15f * s, 0.47f, 0});
        hip.GetTransform().SetLocalEuler({side < 0 ? 10.f : -8.f, 0, 0});
        Part(w, &hip, "Leg", Shape::Cylinder, {0.15f, 0.34f, 0.15f}, 0.04f, 0x2F4F7A, {0, -0.2f, 0});
        // With the hip unturned the sole is at 0.47 - 0.4 - 0.05 = 0.02, just above the floor.
        Part(w, &hip, "Foot", Shape::Box, {0.18f, 0.1f, 0.28f}, 0.045f, 0x3A2A22, {0, -0.4f, -0.05f});
    }
    // The wind-up key: a shaft out of the back and two loops.
    Part(w, &figure, "Key shaft", Shape::Cylinder, {0.06f, 0.22f, 0.06f}, 0.01f, 0xD9B44A, {0, 0.82f, 0.31f},
         {90, 0, 0});
    // The shaft ends at z = 0.31 + 0.11 = 0.42, where both loops are centred; at 0.11 to either
    // side and 0.22 wide they meet in the middle.
    Part(w, &figure, "Key loop L", Shape::Torus, {0.22f, 0.05f, 0.22f}, 0, 0xD9B44A, {-0.11f, 0.82f, 0.42f},
         {90, 0, 0});
    Part(w, &figure, "Key loop R", Shape::Torus, {0.22f, 0.05f, 0.22f}, 0, 0xD9B44A, {0.11f, 0.82f, 0.42f},
         {90, 0, 0});
    return scene;
}

}  // namespace toy
