#include "CanvasFixture.h"
#include "engine/canvas/Text.h"

namespace canvas_test {
namespace {

// Stands in for the text engine: one quad per character, each fontSize wide, left to right.
struct FakeEngine {
    int calls = 0;
    std::vector<float> scales;
    std::shared_ptr<const eng::TextLayout> Layout(std::string_view text, const eng::TextStyle& style,
                                                  glm::vec2 box, float scale) {
        ++calls;
        scales.push_back(scale);
        auto layout = std::make_shared<eng::TextLayout>();
        eng::TextLayout& out = *layout;
        float x = style.margins.x;
        for (size_t i = 0; i < text.size(); ++i) {
            eng::GlyphQuad q;
            q.min = {x, box.y - style.size};
            q.max = {x + style.size, box.y};
            q.texture = 9;
            q.color = glm::u8vec4(style.color * 255.0f);
            out.quads.push_back(q);
            x += style.size;
        }
        out.preferredSize = {x + style.margins.z, style.size};
        out.lineCount = 1;
        return layout;
    }
};

class TextTest : public CanvasFixture {
protected:
    FakeEngine engine;
    void SetUp() override {
        eng::Text::SetLayoutFunction([this](std::string_view t, const eng::TextStyle& s, glm::vec2 b,
                                            float k) { return engine.Layout(t, s, b, k); });
    }
    void TearDown() override { eng::Text::SetLayoutFunction({}); }
};

TEST_F(TextTest, QuadsLandInTheBoxAndLayoutIsKeptUntilSomethingChanges) {
    system.SetScreenSize({1280, 720});
    auto& canvas = MakeCanvas();
    auto& rt = MakeElement(canvas.Object(), "Label", {300, 50}, {0, 0});
    auto& text = rt.Object().AddComponent<eng::Text>();
    text.text = "abc";
    text.fontSize = 20;
    text.margins = {5, 0, 5, 0};
    text.color = glm::vec4(1, 0, 0, 1);

    EXPECT_FLOAT_EQ(text.PreferredWidth(), 70);
    auto batches = Draw({1280, 720});
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, 9u);
    ASSERT_EQ(batches[0].vertices.size(), 12u);
    // First glyph's top-left: box top-left (-150, 25) + margin 5, in pixels at 2/3 scale, moved down a
    // third of a pixel so that the box's bottom-left corner (540, 343.33) sits on a whole pixel.
    ExpectNear(batches[0].vertices[0].position, {640 + (-145) * 2 / 3.0f, 360 + 25 * 2 / 3.0f - 1 / 3.0f},
               0.01f);
    EXPECT_EQ(batches[0].vertices[0].color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(engine.scales.back(), 1280 / 1920.0f);  // laid out for the real pixel size

    int calls = engine.calls;
    Draw({1280, 720});
    text.PreferredWidth();
    EXPECT_EQ(engine.calls, calls);
    text.SetText("abcd");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 90);
    EXPECT_EQ(engine.calls, calls + 1);
    rt.sizeDelta = {400, 50};
    text.PreferredWidth();
    EXPECT_EQ(engine.calls, calls + 2);
    eng::Text::InvalidateAllLayouts();  // new fonts
    text.PreferredWidth();
    EXPECT_EQ(engine.calls, calls + 3);

    // Text is laid out for the pixels it really covers, and its box corner sits on a whole pixel.
    rt.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    rt.anchoredPosition = {0.4f, 0};
    batches = Draw({1280, 720});
    EXPECT_FLOAT_EQ(engine.scales.back(), 1.5f * 1280 / 1920.0f);
    calls = engine.calls;
    EXPECT_EQ(text.Layout().quads.size(), 4u);
    EXPECT_EQ(engine.calls, calls);  // the query agrees with the draw
    // Vertex 2 is the first glyph's bottom-left: the box corner plus the left margin.
    glm::vec2 corner = batches[0].vertices[2].position - glm::vec2(5 * 1.5f * 2 / 3.0f, 0);
    EXPECT_NEAR(corner.x, std::round(corner.x), 1e-3f);
    EXPECT_NEAR(corner.y, std::round(corner.y), 1e-3f);
    rt.GetTransform().SetLocalScale({1, 1, 1});

    // A fading group scales the alpha of the text's own colour.
    text.SetRendererAlpha(0.5f);
    batches = Draw({1280, 720});
    EXPECT_EQ(batches[0].vertices[0].color, glm::u8vec4(255, 0, 0, 128));
}

}  // namespace
}  // namespace canvas_test
