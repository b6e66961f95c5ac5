/*
 * Checks what canvases hand to a renderer: the order of drawing, the merging of images into
 * batches, clip rectangles, fading and custom meshes. Tests set the screen size, build a small
 * tree with the fixture's helpers and inspect the batches from Draw. Positions in the tree are
 * canvas units from the centre with y upwards, while batches hold target pixels. At 1920x1080 one
 * unit is one pixel; at 1280x720 it is two thirds of one.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/UiMesh.h"

namespace canvas_test {
namespace {

using glm::vec2;

class Drawing : public CanvasFixture {
protected:
    // The colour of each batch's first vertex's red byte names the image that made it.
    static std::vector<int> Reds(const std::vector<eng::Batch2D>& batches) {
        std::vector<int> out;
        for (const auto& b : batches) {
            // Each plain image is one quad of four vertices, so stepping by 4 gives one entry per
            // image even when several were merged into a batch.
            for (size_t i = 0; i < b.vertices.size(); i += 4) out.push_back(b.vertices[i].color.r);
        }
        return out;
    }
    eng::Image& Tagged(eng::GameObject& parent, int red, glm::vec2 pos = {0, 0}) {
        auto& img = MakeImage(parent, "I", {10, 10}, pos);
        // Dividing by 255 makes the tag come back unchanged as the vertex's red byte.
        img.color = glm::vec4(red / 255.0f, 0, 0, 1);
        return img;
    }
};

TEST_F(Drawing, SortOrderThenHierarchyAndNestedOverrides) {
    system.SetScreenSize({1920, 1080});
    auto& top = MakeCanvas("Top", 10);
    auto& bottom = MakeCanvas("Bottom", 0);
    Tagged(top.Object(), 1);
    Tagged(bottom.Object(), 2);
    auto& b3 = Tagged(bottom.Object(), 3);
    Tagged(b3.Object(), 4);  // children draw after their parent
    // A nested canvas that overrides sorting rises above Top; one that does not stays in Bottom's order.
    auto& raised = b3.Object().AddComponent<eng::Canvas>();
    raised.overrideSorting = true;
    raised.sortOrder = 20;
    auto& plainHolder = Tagged(bottom.Object(), 5);
    plainHolder.Object().AddComponent<eng::Canvas>();

    std::vector<eng::Canvas*> sources = system.DrawSources();
    // Three sources for four canvases: the nested one that does not override sorting is drawn as
    // part of Bottom.
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0], &bottom);
    EXPECT_EQ(sources[1], &top);
    EXPECT_EQ(sources[2], &raised);
    // Bottom gives 2 and 5, Top gives 1, then the raised canvas gives 3 and 4, since it takes
    // along the image on its own object as well as the child.
    EXPECT_EQ(Reds(Draw({1920, 1080})), (std::vector<int>{2, 5, 1, 3, 4}));

    raised.overrideSorting = false;  // back inside Bottom, in hierarchy order
    // Without the override its sortOrder of 20 no longer counts, and 3 and 4 return to their place
    // between 2 and 5.
    EXPECT_EQ(Reds(Draw({1920, 1080})), (std::vector<int>{2, 3, 4, 5, 1}));
}

TEST_F(Drawing, RendererListFollowsTheCanvasesInDrawingOrder) {
    std::vector<eng::CanvasDrawSource*> list;
    int calls = 0;
    // These callbacks stand in for a renderer that keeps its sources in the order they were added.
    auto add = [&](eng::CanvasDrawSource* s) {
        ++calls;
        list.push_back(s);
    };
    auto remove = [&](eng::CanvasDrawSource* s) {
        ++calls;
        std::erase(list, s);
    };
    // Made in the opposite order to their sorting, so a list in order of creation would fail.
    auto& hud = MakeCanvas("Hud", 5);
    auto& back = MakeCanvas("Back", 0);
    system.SyncDrawSources(add, remove);
    EXPECT_EQ(list, (std::vector<eng::CanvasDrawSource*>{&back, &hud}));
    calls = 0;
    system.SyncDrawSources(add, remove);  // unchanged: nothing to do
    EXPECT_EQ(calls, 0);
    world.Destroy(back.Object());
    world.RunFrame(1 / 60.0f);
    system.SyncDrawSources(add, remove);
    EXPECT_EQ(list, (std::vector<eng::CanvasDrawSource*>{&hud}));
}

TEST_F(Drawing, BatchesMergeUntilTextureOrClipChangesAndLandInTargetPixels) {
    system.SetScreenSize({1280, 720});
    auto& canvas = MakeCanvas();
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->texture = 3;
    auto& a = MakeImage(canvas.Object(), "A", {100, 100}, {-480, 0});
    auto& b = MakeImage(canvas.Object(), "B", {100, 100});
    a.SetSprite(sprite);
    b.SetSprite(sprite);
    MakeImage(canvas.Object(), "C", {100, 100});  // no texture: a new batch
    auto& mask = MakeElement(canvas.Object(), "Mask", {200, 200}, {480, 0});
    mask.Object().AddComponent<eng::RectMask>();
    // Much wider than the mask. The clip rectangle cuts it off, which is why it needs a batch
    // apart from C although neither has a texture.
    MakeImage(mask.Object(), "Inner", {1000, 50});
    auto& strip = MakeElement(mask.Object(), "Strip", {1000, 50});
    strip.Object().AddComponent<eng::RectMask>();
    MakeImage(strip.Object(), "Deep", {50, 1000});

    auto batches = Draw({1280, 720});
    // One each for A with B, C, Inner and Deep.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].texture, 3u);
    EXPECT_EQ(batches[0].indices.size(), 12u);  // A and B in one draw
    EXPECT_FALSE(batches[0].clip);
    // A is 100 units wide at x -480: 66.7 pixels wide around pixel 320.
    ExpectNear(batches[0].vertices[0].position, {320 - 33.333f, 360 + 33.333f}, 0.01f);
    EXPECT_EQ(batches[1].texture, eng::kNoTexture);
    EXPECT_FALSE(batches[1].clip);
    // The mask spans x 380..580, y -100..100 units = pixels 893..1027, 293..427 (rounded).
    EXPECT_TRUE(batches[2].clip);
    // The rectangle is x, y, width, height. The edges are rounded first and the size is their
    // difference: 893.3 and 1026.7 become 893 and 1027, giving 134, where rounding the width of
    // 133.3 itself would give 133.
    EXPECT_EQ(batches[2].clipRect, glm::ivec4(893, 293, 134, 134));
    // Nested masks clip to their overlap: 200 wide by 50 high.
    EXPECT_TRUE(batches[3].clip);
    // The strip spans y -25 to 25 units, or pixels 343.3 to 376.7, rounded to 343 and 377: 34
    // high. Its 1000 units of width are cut to the outer mask's.
    EXPECT_EQ(batches[3].clipRect, glm::ivec4(893, 343, 134, 34));
}

TEST_F(Drawing, GroupsFadeBranchesAndScaleZeroDrawsNothing) {
    system.SetScreenSize({1920, 1080});
    auto& canvas = MakeCanvas();
    auto& panel = MakeImage(canvas.Object(), "Panel", {100, 100});
    auto& group = panel.Object().AddComponent<eng::CanvasGroup>();
    group.alpha = 0.5f;
    auto& child = MakeImage(panel.Object(), "Child", {10, 10});
    child.color.a = 0.5f;
    child.SetRendererAlpha(0.5f);
    auto batches = Draw({1920, 1080});
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 8u);
    // The group fades the image on its own object too: 0.5 x 255 = 127.5, rounded to 128.
    EXPECT_EQ(batches[0].vertices[0].color.a, 128);
    // Vertex 4 is the child's first. Its three alphas multiply, group, colour and renderer: 0.5 x
    // 0.5 x 0.5 x 255 = 31.9, rounded to 32.
    EXPECT_EQ(batches[0].vertices[4].color.a, 32);

    panel.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(Draw({1920, 1080}).empty());
    // Back to full scale, so that the next empty result can come from the inactive object alone.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.Object().SetActive(false);
    EXPECT_TRUE(Draw({1920, 1080}).empty());
}

// A custom shape: a band hanging down from its origin whose right edge sways, as the game draws pours.
struct Band : eng::UiMesh {
    float length = 120.7f;
    float offset = 0;
    // Takes its size from length and offset and ignores the element's rectangle, so it draws even
    // on an element of size zero.
    void BuildMesh(eng::UiMeshBuilder& m, const eng::UiRect&) override {
        // Whole units: 120.7 becomes 120.
        float h = std::floor(length);
        glm::vec4 c(0, 0, 1, 1);
        // Corners go top left, top right, bottom left, bottom right. The offset moves both right
        // corners and leaves the left edge where it is.
        m.AddQuad({{-5, 0}, {}, c}, {{5 + offset, 0}, {}, c}, {{-5, -h}, {}, c}, {{5 + offset, -h}, {}, c});
    }
};

TEST_F(Drawing, CustomMeshesAreTintedAndPlaced) {
    system.SetScreenSize({1920, 1080});
    auto& canvas = MakeCanvas();
    auto& rt = MakeElement(canvas.Object(), "Band", {0, 0}, {100, 200});
    auto& band = rt.Object().AddComponent<Band>();
    band.color = glm::vec4(1, 1, 1, 0.5f);
    auto batches = Draw({1920, 1080});
    ASSERT_EQ(batches.size(), 1u);
    const auto& v = batches[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // The origin lies at 960 + 100, 540 + 200, and the left edge is 5 further left.
    ExpectNear(v[0].position, {960 + 95, 540 + 200});
    // The bottom right corner is 120 below the origin, 200 - 120 = 80; the unrounded length would
    // give 79.3.
    ExpectNear(v[3].position, {960 + 105, 540 + 80});
    // The component's colour multiplies the mesh's: blue stays 255, and alpha 1 x 0.5 becomes 128.
    EXPECT_EQ(v[0].color, glm::u8vec4(0, 0, 255, 128));
    // Two triangles sharing the diagonal from top right to bottom left, vertices 1 and 2.
    EXPECT_EQ(batches[0].indices, (std::vector<uint32_t>{0, 1, 2, 3, 2, 1}));
}

}  // namespace
}  // namespace canvas_test
