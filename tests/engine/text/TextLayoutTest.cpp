#include <gtest/gtest.h>

#include <cmath>

#include "TextFixture.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace {

using eng::TextAlignX;
using eng::TextAlignY;
using eng::TextLanguage;
using testing_text::EngineFor;
using testing_text::QuadsPerLine;

eng::TextStyle Body(float size = 36) {
    eng::TextStyle style;
    style.size = size;
    return style;
}

glm::vec2 Unwrapped(TextLanguage language, const std::string& text, const eng::TextStyle& style = Body()) {
    return EngineFor(language).PreferredSize(text, style);
}

// Every quad lies inside the box less its margins (a little slack for antialiased edges).
void ExpectInside(const eng::TextLayout& layout, glm::vec2 box, glm::vec4 margins) {
    constexpr float kSlack = 1.5f;
    for (const eng::GlyphQuad& q : layout.quads) {
        EXPECT_GE(q.min.x, margins.x - kSlack);
        EXPECT_GE(q.min.y, margins.w - kSlack);
        EXPECT_LE(q.max.x, box.x - margins.z + kSlack);
        EXPECT_LE(q.max.y, box.y - margins.y + kSlack);
    }
}

TEST(TextWrap, LatinBreaksAtSpacesAndAfterHyphens) {
    auto& engine = EngineFor(TextLanguage::English);
    const float twoWords = Unwrapped(TextLanguage::English, "wind tin").x;
    const auto layout = engine.Layout("wind tin toys", Body(), {twoWords + 2, 400}, 1);
    EXPECT_EQ(QuadsPerLine(*layout), (std::vector<int>{7, 4}));
    EXPECT_FALSE(layout->overflows);
    // The space at the end of a full line hangs: it neither breaks the line early nor counts.
    EXPECT_NEAR(layout->lines[0].width, twoWords, 0.01f);

    const float wellDash =
        std::max(Unwrapped(TextLanguage::English, "well-").x, Unwrapped(TextLanguage::English, "known").x);
    const auto hyphen = engine.Layout("well-known", Body(), {wellDash + 2, 400}, 1);
    EXPECT_EQ(QuadsPerLine(*hyphen), (std::vector<int>{5, 5}));

    // A word wider than the box breaks between letters rather than sticking out.
    const auto narrow = engine.Layout("clockwork", Body(), {60, 400}, 1);
    EXPECT_GT(narrow->lineCount, 2);
    for (const auto& line : narrow->lines) EXPECT_LE(line.width, 60.01f);

    // Explicit line ends always break, also with wrapping off; CR LF counts once.
    eng::TextStyle noWrap = Body();
    noWrap.wrap = false;
    const auto lines = engine.Layout("tin\r\n\nwind-up toys", noWrap, {100, 400}, 1);
    EXPECT_EQ(QuadsPerLine(*lines), (std::vector<int>{3, 0, 11}));
    EXPECT_TRUE(lines->overflows);  // the last line is wider than 100
}

TEST(TextWrap, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
    auto& engine = EngineFor(TextLanguage::Japanese);
    const float em = 36;  // kana and kanji are one em wide
    // Room for three characters a line.
    const glm::vec2 box{3 * em + 2, 600};
    EXPECT_EQ(QuadsPerLine(*engine.Layout("あいうえおかき", Body(), box, 1)), (std::vector<int>{3, 3, 1}));
    // "。" may not start a line: "う" moves down with it.
    EXPECT_EQ(QuadsPerLine(*engine.Layout("あいう。えお", Body(), box, 1)), (std::vector<int>{2, 3, 1}));
    // Neither may small kana or the long vowel mark: "タ" moves down with "ー", "か" with "っ".
    EXPECT_EQ(QuadsPerLine(*engine.Layout("ススター", Body(), box, 1)), (std::vector<int>{2, 2}));
    EXPECT_EQ(QuadsPerLine(*engine.Layout("あいかっ", Body(), box, 1)), (std::vector<int>{2, 2}));
    // An opening bracket stays with what follows it.
    EXPECT_EQ(QuadsPerLine(*engine.Layout("あい「う」", Body(), box, 1)), (std::vector<int>{2, 3}));
}

TEST(TextWrap, ChineseBreaksBetweenCharactersButNotBeforePunctuation) {
    for (TextLanguage language : {TextLanguage::SimplifiedChinese, TextLanguage::TraditionalChinese}) {
        auto& engine = EngineFor(language);
        const glm::vec2 box{3 * 36 + 2, 600};
        EXPECT_EQ(QuadsPerLine(*engine.Layout("上紧发条开始", Body(), box, 1)), (std::vector<int>{3, 3}));
        EXPECT_EQ(QuadsPerLine(*engine.Layout("通关每，个关", Body(), box, 1)), (std::vector<int>{2, 3, 1}));
        // Latin words inside Chinese text still break only at their spaces.
        const auto mixed =
            engine.Layout("开始Stage 12", Body(), {Unwrapped(language, "开始Stage").x + 2, 600}, 1);
        EXPECT_EQ(QuadsPerLine(*mixed), (std::vector<int>{7, 2}));
    }
}

TEST(TextAlign, EveryAlignmentKeepsTextInsideItsMargins) {
    auto& engine = EngineFor(TextLanguage::English);
    const glm::vec2 box{600, 300};
    const glm::vec4 margins{30, 20, 50, 10};
    struct Case {
        TextAlignX x;
        TextAlignY y;
    };
    const Case cases[] = {{TextAlignX::Left, TextAlignY::Top},     {TextAlignX::Center, TextAlignY::Middle},
                          {TextAlignX::Right, TextAlignY::Bottom}, {TextAlignX::Center, TextAlignY::Top},
                          {TextAlignX::Right, TextAlignY::Middle}, {TextAlignX::Left, TextAlignY::Bottom}};
    const eng::FontFace& primary = *engine.Chain("body").front();
    const float ascent = primary.Ascender() / primary.UnitsPerEm() * 36;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << int(c.x) << "," << int(c.y));
        eng::TextStyle style = Body();
        style.margins = margins;
        style.alignX = c.x;
        style.alignY = c.y;
        const auto layout = engine.Layout("Clear each stage\nin time", style, box, 1);
        ASSERT_EQ(layout->lineCount, 2);
        ExpectInside(*layout, box, margins);
        const float inner = box.x - margins.x - margins.z;
        for (const auto& line : layout->lines) {
            const float expected = c.x == TextAlignX::Left     ? margins.x
                                   : c.x == TextAlignX::Center ? margins.x + (inner - line.width) / 2
                                                               : margins.x + inner - line.width;
            EXPECT_NEAR(line.left, expected, 0.01f);
        }
        // The block runs from the first line's ascender to the last line's descender.
        const float blockTop = layout->lines[0].baseline + ascent;
        const float topGap = box.y - margins.y - blockTop;
        const float bottomGap = blockTop - layout->usedSize.y - margins.w;
        const float expectedGap = c.y == TextAlignY::Top ? 0 : c.y == TextAlignY::Bottom ? topGap : bottomGap;
        EXPECT_NEAR(topGap, expectedGap, 0.01f);
        if (c.y == TextAlignY::Bottom) {
            EXPECT_NEAR(bottomGap, 0, 0.01f);
        }
    }
}

TEST(TextSize, PreferredSizeIsKnownAtOnceAndIndependentOfResolution) {
    auto& engine = EngineFor(TextLanguage::English);
    const std::string hint = "Press to go back to the main menu";
    const glm::vec2 measured = engine.PreferredSize(hint, Body());
    EXPECT_GT(measured.x, 300);
    // The same width whatever the box or the pixel scale; the height follows the box's wrapping.
    for (float scale : {0.5f, 0.6667f, 2.0f}) {
        const auto wide = engine.Layout(hint, Body(), {5000, 100}, scale);
        EXPECT_FLOAT_EQ(wide->preferredSize.x, measured.x);
        EXPECT_FLOAT_EQ(wide->preferredSize.y, measured.y);
        const auto narrow = engine.Layout(hint, Body(), {measured.x / 2, 100}, scale);
        EXPECT_FLOAT_EQ(narrow->preferredSize.x, measured.x);
        EXPECT_GT(narrow->preferredSize.y, measured.y);
    }
    // Twice the size, twice the width; margins add to both sides.
    EXPECT_NEAR(engine.PreferredSize(hint, Body(72)).x, 2 * measured.x, 0.01f);
    eng::TextStyle margins = Body();
    margins.margins = {10, 20, 30, 40};
    EXPECT_NEAR(engine.PreferredSize(hint, margins).x, measured.x + 40, 0.01f);
    EXPECT_NEAR(engine.PreferredSize(hint, margins).y, measured.y + 60, 0.01f);
    // Character spacing goes between characters; line spacing between lines.
    eng::TextStyle spaced = Body();
    spaced.characterSpacing = 0.1f;
    EXPECT_NEAR(engine.PreferredSize("abcd", spaced).x, engine.PreferredSize("abcd", Body()).x + 3 * 3.6f,
                0.01f);
    spaced.lineSpacing = 0.5f;
    EXPECT_NEAR(engine.PreferredSize("a\nb\nc", spaced).y, engine.PreferredSize("a\nb\nc", Body()).y + 2 * 18,
                0.01f);
    // Nothing to show: no lines, just the margins.
    EXPECT_EQ(engine.PreferredSize("", margins), glm::vec2(40, 60));
    EXPECT_EQ(engine.Layout("", Body(), {100, 100}, 1)->lineCount, 0);
}

TEST(TextSize, TooMuchTextOverflowsButIsStillLaidOut) {
    auto& engine = EngineFor(TextLanguage::English);
    const auto layout = engine.Layout("one two three four nine six seven", Body(), {150, 90}, 1);
    EXPECT_TRUE(layout->overflows);
    EXPECT_GT(layout->lineCount, 2);
    EXPECT_EQ(layout->quads.size(), 27u);
    EXPECT_FALSE(engine.Layout("one two", Body(), {300, 90}, 1)->overflows);
}

// Pixel-exact glyphs: each quad covers whole pixels and maps one texel to one pixel, at any scale.
TEST(TextRaster, GlyphsAreRasterisedAtTheRealPixelSize) {
    auto& engine = EngineFor(TextLanguage::Japanese);
    for (float scale : {0.5f, 0.55f, 0.6667f, 1.0f, 1.37f, 3.0f}) {
        SCOPED_TRACE(scale);
        const auto layout = engine.Layout("Go! 工房", Body(), {1000, 200}, scale);
        ASSERT_EQ(layout->quads.size(), 5u);
        for (const eng::GlyphQuad& q : layout->quads) {
            const glm::vec2 pixels = (q.max - q.min) * scale;
            const glm::vec2 texels = (q.uvMax - q.uvMin) * float(eng::GlyphAtlas::kPageSize);
            EXPECT_NEAR(pixels.x, texels.x, 0.01f);
            EXPECT_NEAR(pixels.y, texels.y, 0.01f);
            EXPECT_NEAR(q.min.x * scale, std::round(q.min.x * scale), 0.01f);
            EXPECT_NEAR(q.min.y * scale, std::round(q.min.y * scale), 0.01f);
        }
        // The glyph for "工" is about as many pixels high as the em size asks.
        EXPECT_NEAR((layout->quads[4].max.y - layout->quads[4].min.y) * scale, 36 * scale * 0.85f,
                    36 * scale * 0.12f + 1);
    }
}

TEST(TextCache, SameTextStyleAndBoxIsLaidOutOnce) {
    auto& engine = EngineFor(TextLanguage::English);
    const auto first = engine.Layout("Stage 7", Body(), {400, 60}, 1);
    const int built = engine.GetStats().layoutsBuilt;
    const int glyphs = engine.Atlas().GlyphCount();
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(engine.Layout("Stage 7", Body(), {400, 60}, 1), first);
    EXPECT_EQ(engine.GetStats().layoutsBuilt, built);
    eng::TextStyle red = Body();
    red.color = {1, 0, 0, 1};
    const auto other = engine.Layout("Stage 7", red, {400, 60}, 1);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->quads[0].color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(engine.Atlas().GlyphCount(), glyphs);  // the colour does not rasterise anything again
    EXPECT_NE(engine.Layout("Stage 7", Body(), {401, 60}, 1), first);
}

// When every page is full the atlas starts over; a text laid out before must not keep pointing at
// texels that now hold other glyphs.
TEST(TextCache, LayoutsSurviveTheAtlasStartingOver) {
    testing_text::MemoryTextureStore store;
    eng::TextEngine engine(store);
    std::string error;
    ASSERT_TRUE(engine.Init(eng::FontTable::Standard(), TextLanguage::Japanese, error)) << error;
    const auto small = engine.Layout("tin", Body(), {400, 60}, 1);
    const uint32_t generation = engine.Atlas().Generation();
    // Big kanji, a few hundred pixels each, until the atlas has started over.
    std::string many;
    for (char32_t cp = 0x4E00; engine.Atlas().Generation() == generation && cp < 0x4E00 + 400; cp += 8) {
        many.clear();
        for (char32_t c = cp; c < cp + 8; ++c) eng::AppendUtf8(many, c);
        engine.Layout(many, Body(250), {3000, 400}, 1);
    }
    ASSERT_NE(engine.Atlas().Generation(), generation);
    const auto again = engine.Layout("tin", Body(), {400, 60}, 1);
    ASSERT_EQ(again->quads.size(), 3u);
    // Each quad's texels hold ink again (the atlas pages were overwritten by kanji).
    for (const eng::GlyphQuad& q : again->quads) {
        const auto& page = store.textures.at(q.texture);
        const glm::ivec2 lo(q.uvMin * float(page.desc.width)), hi(q.uvMax * float(page.desc.height));
        int ink = 0;
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) ink += page.texels[y * page.desc.width + x] > 128;
        EXPECT_GT(ink, 5);
    }
    EXPECT_LE(engine.Atlas().PageCount(), eng::GlyphAtlas::kMaxPages);
    (void)small;
}

}  // namespace
