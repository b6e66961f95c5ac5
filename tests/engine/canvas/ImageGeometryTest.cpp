#include <cmath>
#include <memory>

#include "CanvasFixture.h"

namespace canvas_test {
namespace {

using eng::FillMethod;
using eng::UiMeshBuilder;
using glm::vec2;

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Area(const UiMeshBuilder& m) {
    float area = 0;
    for (const auto& run : m.Runs()) {
        for (size_t i = 0; i + 2 < run.indices.size(); i += 3) {
            vec2 a = run.vertices[run.indices[i]].position, b = run.vertices[run.indices[i + 1]].position,
                 c = run.vertices[run.indices[i + 2]].position;
            area += std::abs(Cross(b - a, c - a)) * 0.5f;
        }
    }
    return area;
}

bool Covers(const UiMeshBuilder& m, vec2 p) {
    for (const auto& run : m.Runs()) {
        for (size_t i = 0; i + 2 < run.indices.size(); i += 3) {
            vec2 a = run.vertices[run.indices[i]].position, b = run.vertices[run.indices[i + 1]].position,
                 c = run.vertices[run.indices[i + 2]].position;
            float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
            bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos)) return true;
        }
    }
    return false;
}

// A 200 x 100 rectangle: fills are measured in its own 0..1 space, so a half fill covers half of it.
const eng::UiRect kRect{{0, 0}, {200, 100}};

TEST(ImageFill, LinearAndRadialFillsCoverTheRightPart) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;  // share of the rectangle
        vec2 inside, outside;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, 0.3f, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 0, 0.25f, true, 0.25f, {0.5f, 0.1f}, {0.5f, 0.3f}},
        {FillMethod::Vertical, 1, 0.25f, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.7f}},
        // 360: from the top clockwise a quarter is the top-right quadrant; from the bottom
        // counter-clockwise it is the bottom-right one; from the right clockwise a half is the bottom.
        {FillMethod::Radial360, 2, 0.25f, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {FillMethod::Radial360, 0, 0.25f, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {FillMethod::Radial360, 1, 0.5f, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {FillMethod::Radial360, 3, 1.0f, false, 1.0f, {0.01f, 0.5f}, {2, 2}},
        // 180 around the bottom edge: counter-clockwise starts on the right, clockwise on the left.
        {FillMethod::Radial180, 0, 0.5f, false, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {FillMethod::Radial180, 0, 0.5f, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillMethod::Radial180, 2, 0.5f, false, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        // 90 around the bottom-left corner: clockwise starts up the left edge.
        {FillMethod::Radial90, 0, 0.5f, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial90,
         0,
         0.25f,
         false,
         0.5f * std::tan(3.14159265f / 8),
         {0.9f, 0.05f},
         {0.5f, 0.5f}},
        {FillMethod::Radial90, 2, 1.0f, false, 1.0f, {0.99f, 0.01f}, {2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(k.method) << " origin " << k.origin
                                          << " amount " << k.amount << " clockwise " << k.clockwise);
        UiMeshBuilder m;
        eng::Image::BuildFilled(m, kRect, {0, 0}, {1, 1}, k.method, k.origin, k.amount, k.clockwise);
        EXPECT_NEAR(Area(m) / (200 * 100), k.area, 1e-3f);
        EXPECT_TRUE(Covers(m, kRect.Point(k.inside)));
        EXPECT_FALSE(Covers(m, kRect.Point(k.outside)));
        // UVs follow positions across the rectangle.
        for (const auto& v : m.Runs().at(0).vertices) ExpectNear(v.uv, v.position / kRect.size);
    }
    UiMeshBuilder empty;
    eng::Image::BuildFilled(empty, kRect, {0, 0}, {1, 1}, FillMethod::Radial360, 0, 0, true);
    EXPECT_EQ(empty.TriangleCount(), 0u);
}

TEST(ImageSlice, BordersKeepTheirSizeAndShrinkWhenTheRectangleIsSmaller) {
    const glm::vec4 border(16, 16, 16, 16), uvBorder(0.25f);
    UiMeshBuilder m;
    eng::Image::BuildSliced(m, kRect, border, uvBorder, {0, 0}, {1, 1}, true);
    EXPECT_EQ(m.TriangleCount(), 18u);
    EXPECT_NEAR(Area(m), 200 * 100, 1e-2f);
    // The top-left corner quad is 16 x 16 and samples the sprite's top-left quarter-corner.
    const auto& v = m.Runs()[0].vertices;
    bool found = false;
    for (size_t i = 0; i < v.size(); i += 4) {
        if (v[i].position == vec2(0, 100)) {
            found = true;
            ExpectNear(v[i + 3].position, {16, 84});
            ExpectNear(v[i + 3].uv, {0.25f, 0.75f});
        }
    }
    EXPECT_TRUE(found);

    UiMeshBuilder reversed;  // a texture stored top row first
    eng::Image::BuildSliced(reversed, kRect, border, glm::vec4(0.25f, -0.25f, 0.25f, -0.25f), {0, 1}, {1, 0},
                            true);
    int checked = 0;
    for (const auto& w : reversed.Runs()[0].vertices) {
        if (w.position == vec2(16, 84)) {
            EXPECT_FLOAT_EQ(w.uv.y, 0.25f);  // a quarter down from the top
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);

    UiMeshBuilder hollow;
    eng::Image::BuildSliced(hollow, kRect, border, uvBorder, {0, 0}, {1, 1}, false);
    EXPECT_EQ(hollow.TriangleCount(), 16u);
    EXPECT_NEAR(Area(hollow), 200 * 100 - 168 * 68, 1e-2f);

    // 20 x 20: the borders halve to 10 and meet; only the four corners remain.
    UiMeshBuilder small;
    eng::Image::BuildSliced(small, {{0, 0}, {20, 20}}, border, uvBorder, {0, 0}, {1, 1}, true);
    EXPECT_EQ(small.TriangleCount(), 8u);
    EXPECT_NEAR(Area(small), 400, 1e-3f);
}

class ImageMesh : public CanvasFixture {};

TEST_F(ImageMesh, SpriteBordersPreserveAspectAndMissingSprites) {
    auto& canvas = MakeCanvas();
    auto& image = MakeImage(canvas.Object(), "Panel", {200, 100});
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->texture = 7;
    sprite->uvMin = {0.5f, 0};
    sprite->uvMax = {1, 0.5f};  // a quarter of an atlas page
    sprite->size = {64, 32};
    sprite->border = {16, 8, 16, 8};
    image.SetSprite(sprite);

    image.type = eng::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 2;  // borders drawn at half size
    UiMeshBuilder m;
    image.PopulateMesh(m, image.LocalRect());
    ASSERT_EQ(m.Runs().size(), 1u);
    EXPECT_EQ(m.Runs()[0].texture, 7u);
    EXPECT_EQ(m.TriangleCount(), 18u);
    float minU = 1, maxU = 0;
    bool innerEdge = false;
    for (const auto& v : m.Runs()[0].vertices) {
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
        if (std::abs(v.position.x - (-100 + 8)) < 1e-4f)
            innerEdge = std::abs(v.uv.x - (0.5f + 0.125f)) < 1e-5f;
    }
    EXPECT_FLOAT_EQ(minU, 0.5f);
    EXPECT_FLOAT_EQ(maxU, 1.0f);
    EXPECT_TRUE(innerEdge);

    image.type = eng::ImageType::Simple;
    image.preserveAspect = true;
    image.Rect()->sizeDelta = {100, 100};
    m.Clear();
    image.PopulateMesh(m, image.LocalRect());
    EXPECT_NEAR(Area(m), 100 * 50, 1e-3f);
    EXPECT_TRUE(Covers(m, {0, 24}));
    EXPECT_FALSE(Covers(m, {0, 26}));

    // A key no loader knows: one error, then the colour alone.
    image.SetSprite(nullptr);
    image.sprite = "ui/missing";
    int errors = eng::Log::ErrorCount();
    m.Clear();
    image.PopulateMesh(m, image.LocalRect());
    image.PopulateMesh(m, image.LocalRect());
    EXPECT_EQ(eng::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(m.Runs()[0].texture, eng::kNoTexture);
}

}  // namespace
}  // namespace canvas_test
