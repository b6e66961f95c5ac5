#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ToyScene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace {

// One hidden window and renderer for the whole program: opening a context costs a fifth of a second, and
// both are left open at the end because closing the window unloads the GL driver, which then loses a
// few bytes of its own that the leak checker cannot tell from ours.
class GlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (window) return;
        std::string error;
        eng::WindowConfig config;
        config.hidden = true;
        window = eng::Window::Create(config, error).release();
        ASSERT_TRUE(window) << error;
        renderer = eng::GlRenderer::Create(error).release();
        ASSERT_TRUE(renderer) << error;
    }
    void SetUp() override {
        if (!renderer) GTEST_SKIP() << "no OpenGL";
    }
    static std::string OutputPath(const std::string& name) {
        std::filesystem::create_directories(JIFFY_TEST_OUTPUT);
        return std::string(JIFFY_TEST_OUTPUT) + "/" + name;
    }
    static int Brightness(glm::u8vec4 c) { return c.r + c.g + c.b; }
    // A renderer that draws the 3D picture at half the frame's size. Kept for the whole program like
    // the shared one: the driver does not give back all it holds for a program that has drawn when the
    // program is deleted before the context is.
    static eng::GlRenderer* HalfScale() {
        static eng::GlRenderer* half = nullptr;
        if (!half) {
            std::string error;
            eng::GlRendererOptions options;
            options.sceneScale = 0.5f;
            half = eng::GlRenderer::Create(error, options).release();
            EXPECT_TRUE(half) << error;
        }
        return half;
    }

    static inline eng::Window* window = nullptr;
    static inline eng::GlRenderer* renderer = nullptr;
};

// A canvas that draws one quad of a texture (or plain colour) at a pixel rectangle.
struct QuadCanvas : eng::CanvasDrawSource {
    eng::TextureId texture = eng::kNoTexture;
    glm::vec4 rect{0};
    glm::u8vec4 color{255};
    int key = 0;
    const eng::Camera* camera = nullptr;
    const eng::Camera* TargetCamera() const override { return camera; }
    int SortKey() const override { return key; }
    void CollectBatches(glm::ivec2, std::vector<eng::Batch2D>& out) override {
        eng::Batch2D b;
        b.texture = texture;
        glm::vec2 p0{rect.x, rect.y}, p1{rect.x + rect.z, rect.y + rect.w};
        b.vertices = {{p0, {0, 0}, color},
                      {{p1.x, p0.y}, {1, 0}, color},
                      {p1, {1, 1}, color},
                      {{p0.x, p1.y}, {0, 1}, color}};
        b.indices = {0, 1, 2, 0, 2, 3};
        out.push_back(std::move(b));
    }
};

TEST_F(GlRendererTest, TextureStoreCreatesUpdatesAndDestroys) {
    std::vector<uint8_t> red(4 * 4 * 4);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    eng::TextureId t = renderer->CreateTexture({4, 4}, red.data());
    ASSERT_NE(t, eng::kNoTexture);
    EXPECT_EQ(renderer->TextureSize(t), glm::ivec2(4, 4));
    // Turn it green through an update that pokes out of the texture: the part inside is taken.
    std::vector<uint8_t> green(8 * 8 * 4);
    for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    renderer->UpdateTexture(t, -2, -2, 8, 8, green.data());
    EXPECT_EQ(renderer->CreateTexture({0, 4}, nullptr), eng::kNoTexture);

    eng::World world;
    QuadCanvas canvas;
    canvas.texture = t;
    canvas.rect = {10, 10, 20, 20};
    renderer->AddCanvasSource(&canvas);
    renderer->Render(world, {64, 48});
    renderer->RemoveCanvasSource(&canvas);
    eng::Picture frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_EQ(frame.width, 64);
    // Canvas y is up: the quad spans rows 10..30 from the bottom, i.e. 18..38 from the top.
    EXPECT_EQ(frame.At(20, 48 - 20), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(frame.At(5, 5), glm::u8vec4(0, 0, 0, 255));
    renderer->DestroyTexture(t);
    EXPECT_EQ(renderer->TextureSize(t), glm::ivec2(0));
}

TEST_F(GlRendererTest, CoverageTexturesTintAndScreenCanvasesDrawInSortOrder) {
    uint8_t coverage[4] = {255, 255, 255, 255};
    eng::TextureId glyph = renderer->CreateTexture({2, 2, eng::TextureFormat::R8}, coverage);
    QuadCanvas top, bottom;
    top.texture = glyph;
    top.color = {0, 0, 255, 255};
    top.rect = {0, 0, 32, 32};
    top.key = 5;
    bottom.color = {255, 0, 0, 255};
    bottom.rect = {0, 0, 32, 32};
    bottom.key = 1;
    renderer->AddCanvasSource(&top);  // added first, drawn last
    renderer->AddCanvasSource(&bottom);
    eng::World world;
    renderer->Render(world, {32, 32});
    renderer->RemoveCanvasSource(&top);
    renderer->RemoveCanvasSource(&bottom);
    eng::Picture frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_EQ(frame.At(16, 16), glm::u8vec4(0, 0, 255, 255));
    renderer->DestroyTexture(glyph);
}

TEST_F(GlRendererTest, CameraClearsItsViewportAndCullsLayers) {
    eng::World world;
    auto& camObject = world.CreateObject("cam");
    camObject.GetTransform().SetLocalPosition({0, 0, -5});
    auto& cam = camObject.AddComponent<eng::Camera>();
    cam.clear = eng::ClearMode::Color;
    cam.background = {0, 0, 1, 1};
    cam.viewport = {0.5f, 0, 0.5f, 1};
    auto& block = world.CreateObject("block");
    block.SetLayer(3);
    auto& mesh = block.AddComponent<eng::MeshRenderer>();
    mesh.size = {0.2f, 0.2f, 0.2f};
    mesh.tint = {1, 1, 0, 1};
    // Seen from the camera the block sits in the middle of the right half.
    renderer->Render(world, {100, 50});
    eng::Picture frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_EQ(frame.At(10, 25), glm::u8vec4(0, 0, 0, 255));  // left half: untouched
    EXPECT_EQ(frame.At(95, 5), glm::u8vec4(0, 0, 255, 255));
    glm::u8vec4 middle = frame.At(75, 25);
    EXPECT_GT(middle.r, 40);
    EXPECT_LT(middle.b, 200);
    EXPECT_EQ(renderer->Stats().meshes, 1);
    cam.cullingMask = ~(1u << 3);
    renderer->Render(world, {100, 50});
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_EQ(frame.At(75, 25), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(GlRendererTest, ManyIdenticalBlocksDrawInOneCall) {
    eng::World world;
    auto& camObject = world.CreateObject("cam");
    camObject.GetTransform().SetLocalPosition({0, 8, -14});
    camObject.GetTransform().LookAt({0, 0, 0});
    camObject.AddComponent<eng::Camera>().clear = eng::ClearMode::Color;
    for (int i = 0; i < 300; ++i) {
        auto& o = world.CreateObject("block");
        o.GetTransform().SetLocalPosition({float(i % 20) - 10, 0, float(i / 20) - 7});
        o.AddComponent<eng::MeshRenderer>().size = {0.8f, 0.8f, 0.8f};
    }
    renderer->Render(world, {160, 90});
    EXPECT_EQ(renderer->Stats().meshes, 300);
    EXPECT_EQ(renderer->Stats().instanced, 300);
    EXPECT_LE(renderer->Stats().drawCalls, 3);  // the blocks, the smoothing pass
}

TEST_F(GlRendererTest, SmallerScenePictureUnderSharpCanvasWithSkyBehindAndDissolvingMeshes) {
    eng::GlRenderer* half = HalfScale();
    ASSERT_TRUE(half);
    eng::World world;
    auto& camObject = world.CreateObject("cam");
    camObject.GetTransform().SetLocalPosition({0, 0, -5});
    camObject.AddComponent<eng::Camera>();  // clears to the sky
    auto& block = world.CreateObject("block").AddComponent<eng::MeshRenderer>();
    block.tint = {1, 1, 0, 1};
    auto& eaten = world.CreateObject("eaten block").AddComponent<eng::MeshRenderer>();
    eaten.GetTransform().SetLocalPosition({-1.5f, 0, 0});
    eaten.size = {0.8f, 0.8f, 0.8f};
    eaten.tint = {0, 0, 1, 1};
    eaten.dissolve = 0.5f;
    QuadCanvas canvas;
    canvas.rect = {11, 7, 13, 9};  // odd pixels, which a picture drawn at half size could not hit
    canvas.color = {255, 0, 0, 255};
    half->AddCanvasSource(&canvas);
    const glm::ivec2 size{160, 90};
    half->Render(world, size);
    eng::Picture frame;
    ASSERT_TRUE(half->ReadFrame(frame));
    half->RemoveCanvasSource(&canvas);
    ASSERT_EQ(glm::ivec2(frame.width, frame.height), size);
    auto at = [&](int x, int yUp) { return frame.At(x, size.y - 1 - yUp); };
    EXPECT_EQ(at(11, 7), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(at(23, 15), glm::u8vec4(255, 0, 0, 255));
    EXPECT_NE(at(24, 15), glm::u8vec4(255, 0, 0, 255));
    EXPECT_NE(at(10, 7), glm::u8vec4(255, 0, 0, 255));
    glm::u8vec4 middle = at(80, 45), sky = at(150, 85);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.b, middle.r / 2);
    EXPECT_GT(Brightness(sky), 400);  // the light sky, not the black of a cleared target
    // Half of the dissolving block is eaten away: some of its pixels show it, some the sky.
    int blue = 0, through = 0;
    for (int y = 35; y < 55; ++y) {
        for (int x = 40; x < 60; ++x) {
            glm::u8vec4 c = at(x, y);
            if (c.b > c.r + 40)
                ++blue;
            else if (Brightness(c) > 400)
                ++through;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_GT(through, 20);
}

TEST_F(GlRendererTest, CanvasOfAnEarlierCameraStaysSharpUnderALaterOne) {
    eng::GlRenderer* half = HalfScale();
    ASSERT_TRUE(half);
    eng::World world;
    auto& first = world.CreateObject("first").AddComponent<eng::Camera>();
    first.clear = eng::ClearMode::Color;
    first.background = {0, 0, 0.5f, 1};
    auto& second = world.CreateObject("second").AddComponent<eng::Camera>();
    second.depth = 1;
    second.clear = eng::ClearMode::DepthOnly;
    QuadCanvas canvas;
    canvas.camera = &first;
    canvas.rect = {11, 7, 13, 9};
    canvas.color = {255, 0, 0, 255};
    // The frame goes back into the 3D target for the second camera: drawn at full size then, so a
    // renderer that would draw its 3D picture at half size gives the same frame as one at full size.
    eng::Picture frames[2];
    eng::GlRenderer* renderers[2] = {half, renderer};
    for (int i = 0; i < 2; ++i) {
        renderers[i]->AddCanvasSource(&canvas);
        renderers[i]->Render(world, {64, 48});
        renderers[i]->RemoveCanvasSource(&canvas);
        ASSERT_TRUE(renderers[i]->ReadFrame(frames[i]));
    }
    EXPECT_EQ(frames[0].At(17, 47 - 11), glm::u8vec4(255, 0, 0, 255));
    EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
}

TEST_F(GlRendererTest, ToyFigureIsLitShadowedAndSavedAsPng) {
    eng::World world;
    toy::ToyScene scene = toy::BuildToyScene(world);
    auto* camera = scene.camera->GetComponent<eng::Camera>();
    const glm::ivec2 size{1280, 720};
    renderer->Render(world, size);
    eng::Picture frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    std::string error;
    std::string path = OutputPath("toy.png");
    ASSERT_TRUE(frame.SavePng(path, error)) << error;

    // The saved file reads back as the same picture.
    eng::Picture again;
    ASSERT_TRUE(eng::Picture::Load(path, again, error)) << error;
    EXPECT_EQ(again.width, size.x);
    EXPECT_EQ(again.pixels, frame.pixels);

    auto pixel = [&](glm::vec3 world) {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return frame.At(int(s.x), size.y - 1 - int(s.y));
    };
    // The floor where the figure's shadow falls darkens when the figure is there, and only then.
    glm::vec3 bodyCentre = scene.figure->GetTransform().TransformPoint({0, 0.78f, 0});
    glm::vec3 lightDir = glm::normalize(glm::vec3(0.55f, -1.0f, 0.45f));
    glm::vec3 shadowed = bodyCentre + lightDir * (bodyCentre.y / -lightDir.y);
    int inShadow = Brightness(pixel(shadowed));
    // The red body is red.
    glm::u8vec4 body = pixel(bodyCentre + glm::vec3(0, 0, -0.22f));
    EXPECT_GT(body.r, body.g + 60);

    scene.figure->SetActive(false);
    renderer->Render(world, size);
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_LT(inShadow * 10, Brightness(pixel(shadowed)) * 8);
}

TEST_F(GlRendererTest, ShadowMapIsKeptWhileNothingMovesAndRedrawnWhenACasterDoes) {
    eng::World world;
    toy::ToyScene scene = toy::BuildToyScene(world);
    auto* camera = scene.camera->GetComponent<eng::Camera>();
    const glm::ivec2 size{640, 360};
    auto shadowSpot = [&](glm::vec3 at) {
        glm::vec3 bodyCentre = at + glm::vec3(0, 0.78f, 0);
        glm::vec3 lightDir = glm::normalize(glm::vec3(0.55f, -1.0f, 0.45f));
        return bodyCentre + lightDir * (bodyCentre.y / -lightDir.y);
    };
    auto brightnessAt = [&](const eng::Picture& frame, glm::vec3 world) {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return Brightness(frame.At(int(s.x), size.y - 1 - int(s.y)));
    };
    eng::Picture first, second;
    renderer->Render(world, size);
    EXPECT_FALSE(renderer->Stats().shadowReused);
    ASSERT_TRUE(renderer->ReadFrame(first));
    renderer->Render(world, size);
    EXPECT_TRUE(renderer->Stats().shadowReused);
    ASSERT_TRUE(renderer->ReadFrame(second));
    EXPECT_EQ(first.pixels, second.pixels);

    // The figure steps aside: its old shadow goes and the new one falls where it now stands.
    const glm::vec3 from = scene.figure->GetTransform().Position();
    const glm::vec3 to = from + glm::vec3(-1.2f, 0, 0);
    const int darkBefore = brightnessAt(first, shadowSpot(from));
    const int litBefore = brightnessAt(first, shadowSpot(to));
    scene.figure->GetTransform().SetPosition(to);
    renderer->Render(world, size);
    EXPECT_FALSE(renderer->Stats().shadowReused);
    ASSERT_TRUE(renderer->ReadFrame(second));
    EXPECT_LT(darkBefore * 10, brightnessAt(second, shadowSpot(from)) * 8);
    EXPECT_LT(brightnessAt(second, shadowSpot(to)) * 10, litBefore * 8);
}

// Casters that stand still are drawn into a map of their own once and copied under the moving ones.
// Whatever that map holds, every frame must look as if all casters were drawn afresh: a still caster
// that moves or goes draws the still map again; one that comes is drawn with the moving ones.
TEST_F(GlRendererTest, StillCastersKeepTheirOwnShadowMapUntilOneOfThemChanges) {
    static eng::GlRenderer* fresh = [] {
        std::string error;
        auto r = eng::GlRenderer::Create(error);
        EXPECT_TRUE(r) << error;
        return r.release();
    }();
    ASSERT_TRUE(fresh);
    eng::World world;
    toy::ToyScene scene = toy::BuildToyScene(world);
    eng::GameObject* jar = scene.root->FindChild("Jar");
    ASSERT_TRUE(jar);
    const glm::ivec2 size{480, 270};
    eng::Transform& figure = scene.figure->GetTransform();
    const glm::vec3 home = figure.Position();
    int step = 0;
    auto sway = [&] { figure.SetPosition(home + glm::vec3(0.02f * float(++step % 7), 0, 0)); };
    // Drawn by the renderer under test and by one that has never seen the scene stand still.
    auto expectAsDrawnAfresh = [&](const char* when) {
        eng::Picture kept, drawn;
        ASSERT_TRUE(renderer->ReadFrame(kept));
        fresh->Render(world, size);
        EXPECT_FALSE(fresh->Stats().shadowStillKept) << when;
        ASSERT_TRUE(fresh->ReadFrame(drawn));
        EXPECT_EQ(kept.pixels, drawn.pixels) << when;
    };
    for (int i = 0; i < 40; ++i) {
        sway();
        renderer->Render(world, size);
    }
    EXPECT_TRUE(renderer->Stats().shadowStillKept);
    expectAsDrawnAfresh("the figure moving alone");

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool stillMapKept;
    } changes[] = {
        {"the jar moved",
         [&] { jar->GetTransform().SetPosition(jar->GetTransform().Position() + glm::vec3(-0.5f, 0, 0)); },
         false},
        {"the jar gone", [&] { jar->SetActive(false); }, false},
        {"the jar back", [&] { jar->SetActive(true); }, true},
    };
    for (const Change& c : changes) {
        for (int i = 0; i < 40; ++i) {
            sway();
            renderer->Render(world, size);
        }
        ASSERT_TRUE(renderer->Stats().shadowStillKept) << c.what;
        c.apply();
        sway();
        renderer->Render(world, size);
        EXPECT_FALSE(renderer->Stats().shadowReused) << c.what;
        EXPECT_EQ(renderer->Stats().shadowStillKept, c.stillMapKept) << c.what;
        expectAsDrawnAfresh(c.what);
    }
}

TEST(Picture, SvgDecodesAtAnySize) {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
                         <rect width="10" height="10" fill="#ff0000"/></svg>)";
    for (int size : {16, 200}) {
        eng::Picture image;
        std::string error;
        ASSERT_TRUE(eng::Picture::Decode(svg, strlen(svg), image, error, {size, size})) << error;
        EXPECT_EQ(image.width, size);
        EXPECT_EQ(image.At(size / 2, size / 2), glm::u8vec4(255, 0, 0, 255));
    }
    eng::Picture bad;
    std::string error;
    EXPECT_FALSE(eng::Picture::Decode("not a picture", 13, bad, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(eng::Picture::Load("/nonexistent/file.png", bad, error));
    EXPECT_NE(error.find("/nonexistent/file.png"), std::string::npos);
}

}  // namespace
