#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ToyScene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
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
        static eng::GlRenderer* half = [] {
            eng::GlRendererOptions options;
            options.sceneScale = 0.5f;
            return Another(options);
        }();
        return half;
    }
    // Another renderer, kept for the whole program for the same reason; null (and a failure) if it
    // cannot be made.
    static eng::GlRenderer* Another(const eng::GlRendererOptions& options = {}) {
        std::string error;
        auto r = eng::GlRenderer::Create(error, options);
        EXPECT_TRUE(r) << error;
        return r.release();
    }
    // The shared renderer's last frame against `other`'s drawing of `world` now, pixel for pixel.
    static void ExpectDrawnAlike(eng::GlRenderer& other, eng::World& world, glm::ivec2 size,
                                 const char* when) {
        eng::Picture kept, drawn;
        ASSERT_TRUE(renderer->ReadFrame(kept));
        other.Render(world, size);
        ASSERT_TRUE(other.ReadFrame(drawn));
        ASSERT_EQ(kept.pixels.size(), drawn.pixels.size());
        size_t differ = 0;
        for (size_t i = 0; i < kept.pixels.size(); ++i) differ += kept.pixels[i] != drawn.pixels[i];
        EXPECT_EQ(differ, 0u) << when;
    }

    // A camera 5 units back that clears its view to blue.
    static eng::Camera& BlueCamera(eng::World& world) {
        auto& object = world.CreateObject("cam");
        object.GetTransform().SetLocalPosition({0, 0, -5});
        auto& camera = object.AddComponent<eng::Camera>();
        camera.clear = eng::ClearMode::Color;
        camera.background = {0, 0, 1, 1};
        return camera;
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
    int collected = 0;  // times asked for its batches
    // When set, the renderer's draw calls of the frame so far, as it was asked for its batches.
    const eng::Renderer* watched = nullptr;
    int drawnBeforeCollecting = -1;
    const eng::Camera* camera = nullptr;
    const eng::Camera* TargetCamera() const override { return camera; }
    int SortKey() const override { return key; }
    void CollectBatches(glm::ivec2, std::vector<eng::Batch2D>& out) override {
        ++collected;
        if (watched) drawnBeforeCollecting = watched->Stats().drawCalls;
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
    eng::Camera& cam = BlueCamera(world);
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

// A frame covered by an opaque canvas (a fade at its darkest) draws the cover and what lies above it,
// nothing of the world or the canvases beneath; those are still asked for their batches, so that they
// have loaded what they show by the time the cover lifts. The cover holds for the frame it is asked in.
TEST_F(GlRendererTest, ACoveredFrameDrawsOnlyTheCoverAndWhatIsAboveIt) {
    eng::World world;
    eng::Camera& cam = BlueCamera(world);
    world.CreateObject("block").AddComponent<eng::MeshRenderer>().size = {1, 1, 1};
    QuadCanvas onCamera, below, cover, above;
    onCamera.camera = &cam;
    onCamera.rect = below.rect = {0, 0, 64, 48};
    below.key = 1;
    below.color = {255, 0, 0, 255};
    cover.key = 5;
    cover.rect = {0, 0, 64, 48};
    cover.color = {40, 40, 40, 255};
    above.key = 9;
    above.rect = {0, 0, 8, 8};
    above.color = {0, 255, 0, 255};
    for (QuadCanvas* c : {&onCamera, &below, &cover, &above}) renderer->AddCanvasSource(c);

    renderer->CoverFrom(world, cover.key);
    renderer->Render(world, {64, 48});
    // The cover and the canvas above it: one call each, or one for both when they draw alike.
    EXPECT_LE(renderer->Stats().drawCalls, 2);
    EXPECT_EQ(renderer->Stats().meshes, 0);
    EXPECT_EQ(onCamera.collected, 1);
    EXPECT_EQ(below.collected, 1);
    eng::Picture frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_EQ(frame.At(32, 24), glm::u8vec4(40, 40, 40, 255));
    EXPECT_EQ(frame.At(2, 45), glm::u8vec4(0, 255, 0, 255));

    world.RunFrame(1.0f / 60, {});  // the next frame, not covered
    renderer->Render(world, {64, 48});
    EXPECT_EQ(renderer->Stats().meshes, 1);
    EXPECT_GT(renderer->Stats().drawCalls, 2);  // the block, the smoothing and the canvases
    for (QuadCanvas* c : {&onCamera, &below, &cover, &above}) renderer->RemoveCanvasSource(c);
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

// What a canvas lays out on first use goes into textures (glyphs, pictures); uploaded after the frame's
// 3D passes were sent, each upload waited for the software rasteriser to finish them. So every canvas,
// a camera's and the screen's, is asked before anything is drawn: with one camera, whose frame is kept,
// and with two.
TEST_F(GlRendererTest, CanvasesAreAskedForTheirBatchesBeforeTheFrameDrawsAnything) {
    for (int cameras = 1; cameras <= 2; ++cameras) {
        eng::World world;
        toy::ToyScene scene = toy::BuildToyScene(world);
        auto* camera = scene.camera->GetComponent<eng::Camera>();
        if (cameras == 2) {
            auto& second = world.CreateObject("second").AddComponent<eng::Camera>();
            second.depth = 1;
            second.clear = eng::ClearMode::DepthOnly;
        }
        QuadCanvas onCamera, onScreen;
        onCamera.camera = camera;
        onCamera.rect = {4, 4, 10, 10};
        onScreen.rect = {40, 30, 10, 10};
        onScreen.color = {0, 255, 0, 255};
        for (QuadCanvas* c : {&onCamera, &onScreen}) {
            c->watched = renderer;
            renderer->AddCanvasSource(c);
        }
        for (int frame = 0; frame < 2; ++frame) {
            // The figure steps aside in the second frame, which a kept frame would otherwise not draw.
            if (frame == 1) scene.figure->GetTransform().SetLocalPosition({0.3f, 0, 0});
            renderer->Render(world, {64, 48});
            EXPECT_GT(renderer->Stats().drawCalls, 2) << cameras << " cameras, frame " << frame;
            for (QuadCanvas* c : {&onCamera, &onScreen}) {
                EXPECT_EQ(c->collected, frame + 1) << cameras << " cameras";
                EXPECT_EQ(c->drawnBeforeCollecting, 0) << cameras << " cameras, frame " << frame;
            }
        }
        eng::Picture picture;
        ASSERT_TRUE(renderer->ReadFrame(picture));
        EXPECT_EQ(picture.At(45, 47 - 35), glm::u8vec4(0, 255, 0, 255)) << cameras << " cameras";
        for (QuadCanvas* c : {&onCamera, &onScreen}) renderer->RemoveCanvasSource(c);
    }
}

// A picture with smaller copies of itself, drawn on a canvas at about its own size, is read from its
// full size alone (its draw state says "flat"); drawn at a quarter of its size it keeps the copies.
TEST_F(GlRendererTest, CanvasPicturesDrawnNearTheirSizeAreReadWithoutTheirSmallerCopies) {
    eng::GlRenderer* fresh = Another();  // its states met so far are this test's alone
    ASSERT_TRUE(fresh);
    std::vector<uint8_t> white(64 * 64 * 4, 255);
    eng::TextureDesc desc{64, 64};
    desc.mipmaps = true;
    const eng::TextureId picture = fresh->CreateTexture(desc, white.data());
    eng::World world;
    // The flat marks of the canvas draws of the picture that a frame of it at `side` pixels met anew.
    auto flatMarksMet = [&](float side) {
        QuadCanvas canvas;
        canvas.texture = picture;
        canvas.rect = {0, 0, side, side};
        const size_t before = fresh->DrawStatesSeen().size();
        fresh->AddCanvasSource(&canvas);
        fresh->Render(world, {96, 96});
        fresh->RemoveCanvasSource(&canvas);
        std::vector<bool> flat;
        const std::vector<eng::DrawState> seen = fresh->DrawStatesSeen();
        for (size_t i = before; i < seen.size(); ++i)
            if (seen[i].program == eng::DrawProgram::Canvas && seen[i].texture.mipmaps)
                flat.push_back(seen[i].texture.flat);
        return flat;
    };
    EXPECT_EQ(flatMarksMet(48), std::vector<bool>{true}) << "64 texels over 48 pixels";
    EXPECT_EQ(flatMarksMet(16), std::vector<bool>{false}) << "64 texels over 16 pixels";
    fresh->DestroyTexture(picture);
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
    static eng::GlRenderer* fresh = Another();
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
        ExpectDrawnAlike(*fresh, world, size, when);
        EXPECT_FALSE(fresh->Stats().shadowStillKept) << when;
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

// A still camera keeps its picture and draws again only the boxes where something changed. Whatever
// changes, each frame must be the one a renderer that draws everything every frame makes.
TEST_F(GlRendererTest, KeptPictureIsTheOneDrawnWholeWhateverChanges) {
    static eng::GlRenderer* whole = [] {
        eng::GlRendererOptions options;
        options.partialRedraw = false;
        return Another(options);
    }();
    ASSERT_TRUE(whole);
    eng::World world;
    toy::ToyScene scene = toy::BuildToyScene(world);
    eng::GameObject* jar = scene.root->FindChild("Jar");
    eng::GameObject* block = scene.root->FindChild("Block");
    eng::GameObject* keyLight = scene.root->FindChild("Key light");
    ASSERT_TRUE(jar && block && keyLight);
    auto& spark = world.CreateObject("Spark", scene.root);
    spark.GetTransform().SetLocalPosition({-0.6f, 1.4f, 0.4f});
    auto& sprite = spark.AddComponent<eng::SpriteRenderer>();
    sprite.color = {1, 0.8f, 0.3f, 0.7f};
    sprite.size = {0.3f, 0.3f};
    const glm::ivec2 size{480, 270};
    // A panel over the picture, and a counter on it that changes now and then.
    QuadCanvas panel, counter;
    panel.rect = {20, 20, 200, 60};
    panel.color = {40, 60, 90, 160};
    counter.rect = {30, 30, 20, 20};
    counter.key = 1;
    renderer->AddCanvasSource(&panel);
    renderer->AddCanvasSource(&counter);
    whole->AddCanvasSource(&panel);
    whole->AddCanvasSource(&counter);
    eng::Transform& figure = scene.figure->GetTransform();
    const glm::vec3 home = figure.Position();
    int step = 0;
    auto sway = [&] { figure.SetPosition(home + glm::vec3(0.03f * float(++step % 5), 0, 0)); };
    auto expectAsDrawnWhole = [&](const char* when) { ExpectDrawnAlike(*whole, world, size, when); };
    for (int i = 0; i < 3; ++i) {
        sway();
        renderer->Render(world, size);
    }
    EXPECT_GT(renderer->Stats().redrawn, 0.f);
    EXPECT_LT(renderer->Stats().redrawn, 0.5f) << "the figure alone moves";
    expectAsDrawnWhole("the figure moving alone");
    renderer->Render(world, size);
    renderer->Render(world, size);
    EXPECT_EQ(renderer->Stats().redrawn, 0.f) << "nothing moves";
    expectAsDrawnWhole("nothing moving");

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool drawsAll;
        bool figureStill = false;  // the change alone, the figure standing
    } changes[] = {
        {"the jar moved",
         [&] { jar->GetTransform().SetPosition(jar->GetTransform().Position() + glm::vec3(-0.4f, 0, 0.2f)); },
         false},
        {"the jar turned see-through", [&] { jar->GetComponent<eng::MeshRenderer>()->tint.a = 0.5f; }, false},
        {"the jar gone", [&] { jar->SetActive(false); }, false},
        {"the jar back", [&] { jar->SetActive(true); }, false},
        {"the block tinted",
         [&] {
             block->GetComponent<eng::MeshRenderer>()->tint = {0.4f, 1, 0.6f, 1};
         },
         false},
        {"the block stops casting",
         [&] { block->GetComponent<eng::MeshRenderer>()->castShadows = eng::ShadowCasting::Off; }, false},
        {"the spark moved",
         [&] {
             spark.GetTransform().SetLocalPosition({0.7f, 1.2f, 0.1f});
         },
         false},
        {"the spark gone", [&] { spark.SetActive(false); }, false},
        {"the light turned", [&] { keyLight->GetTransform().LookAt(glm::vec3(0.35f, -1.0f, 0.55f)); }, true},
        {"the counter moved on", [&] { counter.rect.x += 25; }, false, true},
        {"the counter recoloured",
         [&] {
             counter.color = {255, 90, 60, 255};
         },
         false, true},
        {"the panel gone", [&] { renderer->RemoveCanvasSource(&panel), whole->RemoveCanvasSource(&panel); },
         false, true},
        {"the camera moved",
         [&] {
             scene.camera->GetTransform().SetLocalPosition({-0.8f, 1.8f, -3.6f});
         },
         true},
    };
    for (const Change& c : changes) {
        for (int i = 0; i < 3; ++i) {
            sway();
            renderer->Render(world, size);
        }
        if (c.figureStill) renderer->Render(world, size);
        c.apply();
        if (!c.figureStill) sway();
        renderer->Render(world, size);
        if (c.figureStill) {
            EXPECT_LT(renderer->Stats().frameRedrawn, 0.1f) << c.what;
        }
        EXPECT_EQ(renderer->Stats().redrawn >= 1.f, c.drawsAll)
            << c.what << ": " << renderer->Stats().redrawn;
        EXPECT_EQ(renderer->Stats().frameRedrawn >= 1.f, c.drawsAll) << c.what;
        expectAsDrawnWhole(c.what);
    }
    renderer->RemoveCanvasSource(&counter);
    whole->RemoveCanvasSource(&counter);

    // Canvases alone, no camera: only what changed is composed again.
    eng::World menu;
    QuadCanvas button;
    button.rect = {100, 100, 80, 30};
    renderer->AddCanvasSource(&button);
    whole->AddCanvasSource(&button);
    auto compare = [&](const char* when) { ExpectDrawnAlike(*whole, menu, size, when); };
    renderer->Render(menu, size);
    renderer->Render(menu, size);
    EXPECT_EQ(renderer->Stats().frameRedrawn, 0.f);
    compare("a still menu");
    button.rect.y += 40;
    renderer->Render(menu, size);
    EXPECT_GT(renderer->Stats().frameRedrawn, 0.f);
    EXPECT_LT(renderer->Stats().frameRedrawn, 0.2f);
    compare("the button moved");
    renderer->RemoveCanvasSource(&button);
    whole->RemoveCanvasSource(&button);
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
