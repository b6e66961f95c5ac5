#include <gtest/gtest.h>

#include <set>

#include "ToyScene.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderWarmup.h"
#include "engine/scene/World.h"

namespace {

TEST(DrawStateText, ReadsWhatItWritesAndNamesWhatItCannotRead) {
    eng::DrawState mesh;
    mesh.program = eng::DrawProgram::Mesh;
    mesh.variant = 13;
    mesh.blend = 1;
    mesh.depthTest = true;
    mesh.target = eng::DrawTarget::Scene;
    mesh.texture = {true, false, true, true, true, true, false};
    eng::DrawState glyphs;
    glyphs.program = eng::DrawProgram::Canvas;
    glyphs.variant = 2;
    glyphs.blend = 3;
    glyphs.texture = {true, true, false, false, false, false, true};
    eng::DrawState blit;
    blit.op = eng::DrawOp::Blit;
    blit.variant = 1;
    blit.texture = {true, false, true, false, false, true, false};
    eng::DrawState shadow;
    shadow.program = eng::DrawProgram::ShadowDissolve;
    shadow.depthTest = shadow.depthWrite = true;
    shadow.target = eng::DrawTarget::Depth;
    const std::vector<eng::DrawState> states = {mesh, glyphs, blit, shadow};
    EXPECT_EQ(mesh.Text(), "draw mesh 13 alpha depth-test scene rgba8 linear mipmaps repeat pot-w npot-h");
    for (const auto& s : states) {
        eng::DrawState back;
        std::string error;
        ASSERT_TRUE(eng::DrawState::Parse(s.Text(), back, error)) << s.Text() << ": " << error;
        EXPECT_EQ(back, s) << s.Text();
    }
    std::vector<eng::DrawState> read;
    std::string error;
    ASSERT_TRUE(eng::ParseDrawStates(eng::DrawStatesJson(states), read, error)) << error;
    EXPECT_EQ(read, states);

    struct Bad {
        const char* json;
        const char* error;
    } bad[] = {
        {R"([])", "expected {\"states\""},
        {R"({"states": [3]})", "/states/0: a state is a line of words"},
        {R"({"states": ["draw mesh"]})", "expected an operation, a program and a variant"},
        {R"({"states": ["paint mesh 0 scene"]})", "unknown operation or program"},
        {R"({"states": ["draw sky 0 scene", "draw sky 0 scene shiny"]})",
         "/states/1: \"draw sky 0 scene shiny\": unknown word"},
        {R"({"states": ["draw sky 0 depth-test"]})", "no target"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(eng::ParseDrawStates(b.json, read, error)) << b.json;
        EXPECT_NE(error.find(b.error), std::string::npos) << b.json << " gave: " << error;
    }
}

TEST(RenderWarmupSteps, NothingIsDrawnWhileNoFrameIs) {
    eng::NullRenderer renderer;
    eng::DrawState sky;
    sky.program = eng::DrawProgram::Sky;
    renderer.Warmup().Queue({sky, sky});
    EXPECT_EQ(renderer.Warmup().Left(), 1u);  // a state is queued once
    EXPECT_EQ(renderer.Warmup().Step(renderer, 1e9), 1u);
    EXPECT_EQ(renderer.Warmup().Drawn(), 0u);
}

// Loading work queued beside the states runs after them, in the same budgeted steps (at least one
// piece of work a step), and only in a frame that was drawn.
TEST(RenderWarmupSteps, TasksRunAfterTheStatesAndOnlyWhileFramesAreDrawn) {
    struct Drawing : eng::NullRenderer {
        long long frames = 0;
        long long FramesDrawn() const override { return frames; }
    } renderer;
    std::vector<std::string> done;
    renderer.Warmup().QueueTask([&] { done.push_back("a"); });
    renderer.Warmup().QueueTask([&] { done.push_back("b"); });
    eng::DrawState sky;
    sky.program = eng::DrawProgram::Sky;
    renderer.Warmup().Queue({sky});
    EXPECT_EQ(renderer.Warmup().Step(renderer, 0), 3u);  // nothing drawn yet
    renderer.frames = 1;
    EXPECT_EQ(renderer.Warmup().Step(renderer, 0), 2u);  // the state comes first
    EXPECT_EQ(renderer.Warmup().Drawn(), 1u);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(renderer.Warmup().Step(renderer, 1e9), 2u);  // the same frame again
    renderer.frames = 2;
    EXPECT_EQ(renderer.Warmup().Step(renderer, 0), 1u);
    EXPECT_EQ(done, std::vector<std::string>{"a"});
    renderer.frames = 3;
    EXPECT_EQ(renderer.Warmup().Step(renderer, 1e9), 0u);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
}

// Two renderers on one hidden window: one draws the toy scene cold and lists the states it met; the
// other is warmed up with that list first. The warmed one then meets nothing new in the same frame,
// and its picture is the cold one's: the warm-up leaves nothing of its own behind.
TEST(RenderWarmupDraws, AWarmedRendererMeetsNothingNewAndDrawsTheSamePicture) {
    std::string error;
    eng::WindowConfig config;
    config.hidden = true;
    static eng::Window* window = eng::Window::Create(config, error).release();
    if (!window) GTEST_SKIP() << "no OpenGL: " << error;
    static eng::GlRenderer* cold = eng::GlRenderer::Create(error).release();
    static eng::GlRenderer* warmed = eng::GlRenderer::Create(error).release();
    ASSERT_TRUE(cold && warmed) << error;

    eng::World world;
    toy::BuildToyScene(world);
    const glm::ivec2 size(320, 200);
    cold->Render(world, size);
    const std::vector<eng::DrawState> met = cold->DrawStatesSeen();
    ASSERT_GE(met.size(), 4u);  // shadow, meshes, sky, smoothing at least

    warmed->Render(world, {1, 1});  // a frame drawn: the warm-up runs only while frames are
    warmed->Warmup().Queue(met);
    warmed->Warmup().Step(*warmed, 0);  // at least one state a step
    warmed->Warmup().Step(*warmed, 0);
    EXPECT_EQ(warmed->Warmup().Drawn(), 1u) << "a second step in the same frame draws nothing";
    warmed->Render(world, {1, 1});
    EXPECT_EQ(warmed->Warmup().Step(*warmed, 0), met.size() - 2);
    warmed->Render(world, {1, 1});
    EXPECT_EQ(warmed->Warmup().Step(*warmed, 1e9), 0u);
    EXPECT_EQ(warmed->Warmup().Drawn(), met.size());

    std::vector<eng::DrawState> seen = warmed->DrawStatesSeen();
    const std::set<eng::DrawState> warm(seen.begin(), seen.end());
    warmed->Render(world, size);
    for (const eng::DrawState& s : warmed->DrawStatesSeen())
        EXPECT_TRUE(warm.count(s)) << "met after the warm-up: " << s.Text();

    eng::Picture a, b;
    cold->Render(world, size);
    ASSERT_TRUE(cold->ReadFrame(a));
    ASSERT_TRUE(warmed->ReadFrame(b));
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    EXPECT_TRUE(a.pixels == b.pixels) << "the warmed renderer's picture differs";
}

}  // namespace
