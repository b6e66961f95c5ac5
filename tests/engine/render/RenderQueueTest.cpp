#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    eng::MeshRenderer& Block(glm::vec3 at, int layer = 0, eng::Shape shape = eng::Shape::Box) {
        auto& o = world.CreateObject("block");
        o.SetLayer(layer);
        o.GetTransform().SetLocalPosition(at);
        auto& r = o.AddComponent<eng::MeshRenderer>();
        r.shape = shape;
        return r;
    }
    eng::Camera& Cam(float depth) {
        auto& o = world.CreateObject("cam");
        o.GetTransform().SetLocalPosition({0, 0, -10});
        auto& c = o.AddComponent<eng::Camera>();
        c.depth = depth;
        return c;
    }
    // The mesh a pass's groups draw for `r`, or null when they leave it out.
    static const eng::Mesh* DrawnMesh(const std::vector<eng::MeshGroup>& groups, const eng::MeshRenderer& r) {
        for (const auto& g : groups)
            for (const auto* m : g.items)
                if (m->source == &r) return g.mesh;
        return nullptr;
    }
    eng::World world;
    eng::NullRenderer textures;
    eng::RenderQueue queue;
    eng::CameraPass pass;
};

TEST_F(RenderQueueTest, IdenticalMeshesShareOneGroupAndCulledOnesAreLeftOut) {
    eng::Camera& cam = Cam(0);
    for (int i = 0; i < 50; ++i) Block({float(i % 10) - 5, float(i / 10) - 2, 0});
    Block({0, 0, 0}, 0, eng::Shape::Sphere);
    Block({0, 0, -30});   // behind the camera
    Block({0, 0, 0}, 5);  // on a layer the camera does not show
    cam.cullingMask = ~(1u << 5);
    Block({1, 0, 0}).tint.a = 0.5f;  // see-through
    Block({1, 0, 5}).tint.a = 0.5f;
    auto& hidden = Block({2, 0, 0});
    hidden.castShadows = eng::ShadowCasting::ShadowsOnly;
    Block({3, 0, 0}).SetEnabled(false);

    queue.Gather(world, textures);
    queue.BuildPass(cam, pass);
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[0].items.size(), 50u);
    EXPECT_EQ(pass.opaque[1].items.size(), 1u);
    ASSERT_EQ(pass.transparent.size(), 2u);
    EXPECT_GT(pass.transparent[0]->model[3].z, pass.transparent[1]->model[3].z);  // far first

    // The shadow-only block casts; the disabled one does not exist for the renderer.
    std::vector<eng::MeshGroup> shadows;
    queue.ShadowGroups(shadows);
    size_t casters = 0;
    for (auto& g : shadows) casters += g.items.size();
    EXPECT_EQ(casters, 50u + 1 + 1 + 1 + 2 + 1);
}

TEST_F(RenderQueueTest, ShapesAreCutBySizeOnScreenAndShadowTexels) {
    eng::Camera& cam = Cam(0);
    // A row of equal blocks across the view at one depth stays one group at one cut, even where
    // the row reaches the edges; far and tiny blocks take coarser cuts.
    for (int i = 0; i < 9; ++i) Block({float(i) - 4, 0, -2});
    Block({0, 0, 10});
    Block({0, 2, 0}).size = {0.05f, 0.05f, 0.05f};
    auto& dissolving = Block({2, 2, 0});
    dissolving.dissolve = 0.5f;
    auto custom = std::make_shared<eng::Mesh>(eng::MeshFactory::Build({}));
    auto& fromCode = Block({1, 0, 10});
    fromCode.SetMesh(custom);

    queue.Gather(world, textures);
    queue.BuildPass(cam, pass);
    auto groupOf = [&](glm::vec3 at) -> const eng::MeshGroup* {
        for (const auto& g : pass.opaque)
            for (const auto* m : g.items)
                if (glm::vec3(m->model[3]) == at) return &g;
        return nullptr;
    };
    const eng::MeshRenderer& near = *world.FindFirst<eng::MeshRenderer>();
    const eng::MeshGroup* row = groupOf({-4, 0, -2});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->items.size(), 9u);
    EXPECT_EQ(row->mesh, near.GetMesh(eng::MeshDetail::Full).get());
    EXPECT_EQ(groupOf({0, 0, 10})->mesh, near.GetMesh(eng::MeshDetail::Reduced).get());
    EXPECT_EQ(groupOf({0, 2, 0})->mesh->vertices.size(), 24u);  // coarse: a plain box
    // Dissolving draws apart (its program discards pixels); a mesh from code has one cut.
    EXPECT_TRUE(groupOf({2, 2, 0})->dissolving);
    EXPECT_FALSE(row->dissolving);
    bool customDrawn = false;
    for (const auto& g : pass.opaque) customDrawn |= g.mesh == custom.get() && !g.closed;
    EXPECT_TRUE(customDrawn);

    // In a shadow map of coarse texels every shape is cut coarse, but the mesh from code is not.
    std::vector<eng::MeshGroup> shadows;
    queue.ShadowGroups(shadows, 0.5f);
    for (const auto& g : shadows) {
        if (g.closed) {
            EXPECT_LE(g.mesh->vertices.size(), 24u);
        } else {
            EXPECT_EQ(g.mesh, custom.get());
        }
    }
    queue.ShadowGroups(shadows);
    for (const auto& g : shadows) EXPECT_GT(g.mesh->vertices.size(), 24u);
}

// A long, thin or flat shape is cut by the part of it whose facets show, not by its length: a rail by
// its bevel, a pole by its round section and its bevel; a floor reaching from the camera into the
// distance is cut for its near end, where its bevel is largest.
TEST_F(RenderQueueTest, LongAndThinShapesAreCutByThePartThatShows) {
    eng::Camera& cam = Cam(0);
    eng::MeshRenderer& block = Block({0, 0, -2});  // cut full, as the row above
    eng::MeshRenderer& rail = Block({0, 1, -2});
    rail.size = {6, 0.2f, 0.2f};
    rail.bevel = 0.03f;
    eng::MeshRenderer& thickRail = Block({0, 1.5f, -2});
    thickRail.size = {6, 0.2f, 0.2f};
    thickRail.bevel = 0.1f;
    eng::MeshRenderer& pole = Block({0, -1, -2}, 0, eng::Shape::Cylinder);
    pole.size = {0.1f, 6, 0.1f};
    pole.bevel = 0.01f;
    eng::MeshRenderer& roundedPole = Block({0, -1.5f, -2}, 0, eng::Shape::Cylinder);  // its ends fully round
    roundedPole.size = {0.1f, 6, 0.1f};
    roundedPole.bevel = 0.05f;
    eng::MeshRenderer& floor = Block({0, -2, 40});
    floor.size = {3, 0.2f, 100};
    floor.bevel = 0.03f;
    queue.Gather(world, textures);
    queue.BuildPass(cam, pass);
    const struct {
        const eng::MeshRenderer* shape;
        eng::MeshDetail cut;
    } cases[] = {{&block, eng::MeshDetail::Full},          {&rail, eng::MeshDetail::Reduced},
                 {&thickRail, eng::MeshDetail::Full},      {&pole, eng::MeshDetail::Coarse},
                 {&roundedPole, eng::MeshDetail::Reduced},  // the coarse cut would drop the rounding
                 {&floor, eng::MeshDetail::Full}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawnMesh(pass.opaque, *c.shape), c.shape->GetMesh(c.cut).get()) << c.shape->size.x;
}

// What cannot show is left out: a shape under half a pixel from the camera's pass, a caster outside the
// light's box or under half a shadow texel from the shadow pass. A shape a few pixels across is cut tiny.
TEST_F(RenderQueueTest, WhatCannotShowIsLeftOutAndSmallShapesAreCutTiny) {
    eng::Camera& cam = Cam(0);
    eng::MeshRenderer& plain = Block({0, 0, 0});
    eng::MeshRenderer& speck = Block({0, -1, 0}, 0, eng::Shape::Sphere);
    speck.size = glm::vec3(0.002f);
    eng::MeshRenderer& bead = Block({0, 1, 0}, 0, eng::Shape::Sphere);
    bead.size = glm::vec3(0.06f);
    eng::MeshRenderer& far = Block({40, 0, 0});
    queue.Gather(world, textures);
    queue.BuildPass(cam, pass);
    EXPECT_TRUE(DrawnMesh(pass.opaque, plain));
    EXPECT_FALSE(DrawnMesh(pass.opaque, speck));
    EXPECT_EQ(DrawnMesh(pass.opaque, bead), bead.GetMesh(eng::MeshDetail::Tiny).get());
    EXPECT_LT(bead.GetMesh(eng::MeshDetail::Tiny)->TriangleCount(),
              bead.GetMesh(eng::MeshDetail::Coarse)->TriangleCount());

    std::vector<eng::MeshGroup> shadows;
    const glm::mat4 lightBox = glm::orthoLH_NO(-5.f, 5.f, -5.f, 5.f, -5.f, 5.f);
    queue.ShadowGroups(shadows, 0.05f, &lightBox);
    EXPECT_TRUE(DrawnMesh(shadows, plain));
    EXPECT_TRUE(DrawnMesh(shadows, bead));
    EXPECT_FALSE(DrawnMesh(shadows, speck));
    EXPECT_FALSE(DrawnMesh(shadows, far));
    // Without a box and a texel size, every caster is there.
    queue.ShadowGroups(shadows);
    for (const auto* r : {&plain, &speck, &bead, &far}) EXPECT_TRUE(DrawnMesh(shadows, *r));
}

TEST_F(RenderQueueTest, CamerasInDepthOrderInactiveLeftOut) {
    eng::Camera& b = Cam(2);
    eng::Camera& a = Cam(-1);
    eng::Camera& off = Cam(0);
    off.Object().SetActive(false);
    queue.Gather(world, textures);
    ASSERT_EQ(queue.Cameras().size(), 2u);
    EXPECT_EQ(queue.Cameras()[0], &a);
    EXPECT_EQ(queue.Cameras()[1], &b);
}

TEST(NullRenderer, HandsOutIdsAndSizesAndAsksSourcesForBatches) {
    eng::NullRenderer r;
    eng::TextureId a = r.CreateTexture({64, 32}, nullptr);
    eng::TextureId b = r.CreateTexture({8, 8, eng::TextureFormat::R8}, nullptr);
    EXPECT_NE(a, eng::kNoTexture);
    EXPECT_NE(a, b);
    EXPECT_EQ(r.TextureSize(a), glm::ivec2(64, 32));
    r.DestroyTexture(a);
    EXPECT_EQ(r.TextureSize(a), glm::ivec2(0));
    EXPECT_EQ(r.TextureSize(b), glm::ivec2(8, 8));

    struct Source : eng::CanvasDrawSource {
        glm::ivec2 seen{0};
        void CollectBatches(glm::ivec2 target, std::vector<eng::Batch2D>&) override { seen = target; }
    } canvas;
    r.AddCanvasSource(&canvas);
    eng::World world;
    auto& cam = world.CreateObject("cam").AddComponent<eng::Camera>();
    r.Render(world, {800, 600});
    EXPECT_EQ(canvas.seen, glm::ivec2(800, 600));
    EXPECT_EQ(cam.TargetSize(), glm::ivec2(800, 600));  // screen queries agree with or without drawing
    eng::Picture frame;
    EXPECT_FALSE(r.ReadFrame(frame));
}

TEST(NullRenderer, TextureKeysLoadOnceAndFailuresAreReportedOnce) {
    eng::NullRenderer r;
    int loads = 0;
    r.SetTextureLoader([&](const std::string& key, eng::Picture& out, std::string& error) {
        ++loads;
        if (key == "missing") return error = "no such file", false;
        out = eng::Picture(4, 2);
        return true;
    });
    int errors = 0;
    int sink = eng::Log::AddSink(
        [&](eng::LogLevel level, std::string_view) { errors += level == eng::LogLevel::Error; });
    eng::TextureId wood = r.TextureForKey("wood");
    EXPECT_EQ(r.TextureForKey("wood"), wood);
    EXPECT_EQ(r.TextureSize(wood), glm::ivec2(4, 2));
    EXPECT_EQ(r.TextureForKey("missing"), eng::kNoTexture);
    EXPECT_EQ(r.TextureForKey("missing"), eng::kNoTexture);
    EXPECT_EQ(r.TextureForKey(""), eng::kNoTexture);
    eng::Log::RemoveSink(sink);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(errors, 1);
}

}  // namespace
