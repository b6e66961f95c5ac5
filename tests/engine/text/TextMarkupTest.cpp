/*
 * Checks the text path from bytes to quads: UTF-8 decoding, parsing markup into items, and laying
 * those items out with sprites among the glyphs. The decoding and parsing tests are tables of
 * inputs with exact expected results, while the layout tests count quads and compare their
 * positions, colours and textures. The sprite tests share a fixture that registers a small sheet
 * before each test, which matters because one of them replaces that sheet.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextMarkup.h"
#include "engine/text/Utf8.h"

namespace {

using eng::TextLanguage;
using testing_text::EngineFor;

constexpr char32_t R = eng::kReplacementCharacter;

// A cut-off sequence that began well gives one replacement: E5 B7 becomes a single R. A lead byte
// whose next byte can't follow it is replaced alone, and the bytes after it are then judged
// afresh, so E0 80 AF becomes three.
TEST(Utf8, IllFormedSequencesBecomeOneReplacementEach) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // A hex escape takes in every hex digit after it, so the letter following one here must not be
    // a to f.
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},  // well formed
        {"\xE5\xB7\xA5\xF0\x9F\x8E\xB2", U"\u5DE5\U0001F3B2"},
        {"a\x80z", {U'a', R, U'z'}},         // stray continuation byte
        {"a\xC3z", {U'a', R, U'z'}},         // truncated, the next byte survives
        {"\xE5\xB7", {R}},                   // truncated at the end
        {"\xC0\xAF", {R, R}},                // overlong
        {"\xE0\x80\xAF", {R, R, R}},         // overlong, three bytes
        {"\xED\xA0\x80", {R, R, R}},         // UTF-16 surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
        {"\xFF\xFEok", {R, R, U'o', U'k'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::DecodeUtf8(c.bytes), c.expected) << testing::PrintToString(c.bytes);

    std::string round;
    // These four characters take one, two, three and four bytes, so each length of encoding makes
    // the round trip.
    for (char32_t cp : std::u32string(U"Aé工\U0001F3B2")) eng::AppendUtf8(round, cp);
    EXPECT_EQ(eng::DecodeUtf8(round), U"Aé工\U0001F3B2");
}

TEST(Utf8, BadBytesAreDrawnAsReplacementsWithoutCrashing) {
    auto& engine = EngineFor(TextLanguage::English);
    // Decodes to 14 characters; the two spaces get no quad, which leaves 12.
    const std::string junk = "Tin\xC3 \xFF\xED\xA0\x80 toy\xE5";
    const auto layout = engine.Layout(junk, eng::TextStyle{}, {800, 100}, 1);
    EXPECT_EQ(layout->lineCount, 1);
    // T i n R, R R R R, t o y R: every replacement has a glyph of its own.
    EXPECT_EQ(layout->quads.size(), 12u);
    EXPECT_EQ(layout->missingGlyphs, 0);  // the symbol font of the chain has U+FFFD
}

TEST(Markup, SpriteTagsAreReadOutsideLiteralMode) {
    struct Case {
        std::string text;
        bool literal;
        // A sprite tag counts as one item: A, space, sprite, space, B make 5. Read literally, the
        // tag's 23 characters count one by one, and with the 4 around it make 27.
        size_t items;
        std::vector<std::string> sprites;
    };
    const Case cases[] = {
        {"A <sprite name=pad.south> B", false, 5, {"pad.south"}},
        {"<sprite name=\"pad.east\"><sprite name='key.esc'>", false, 2, {"pad.east", "key.esc"}},
        {"A <sprite name=pad.south> B", true, 27, {}},  // player names show tags as written
        {"<b>bold</b>", false, 11, {}},                 // other tags are text
        {"<sprite name=>", false, 14, {}},
        {"<sprite name=open", false, 17, {}},
        {"a\r\nb\rc\td", false, 7, {}},
    };
    for (const Case& c : cases) {
        const eng::TextMarkup markup = eng::TextMarkup::Parse(c.text, c.literal);
        EXPECT_EQ(markup.items.size(), c.items) << c.text;
        EXPECT_EQ(markup.spriteNames, c.sprites) << c.text;
    }
    // CR LF and a lone CR each become one newline and the tab a space, so the items are a,
    // newline, b, newline, c, space, d.
    const eng::TextMarkup endings = eng::TextMarkup::Parse("a\r\nb\rc\td", false);
    EXPECT_EQ(endings.items[1].cp, U'\n');
    EXPECT_EQ(endings.items[3].cp, U'\n');
    EXPECT_EQ(endings.items[5].cp, U' ');
}

class InlineSprites : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetSpriteSheet("pad", [](const std::string& name, eng::InlineSprite& out) {
            // Returning false reports the name as unknown, which the layout counts in
            // missingSprites.
            if (name != "pad.south" && name != "pad.wide") return false;
            out.texture = 77;
            out.uvMin = {0.5f, 0};
            out.uvMax = {1, 0.25f};
            out.aspect = name == "pad.wide" ? 2.0f : 1.0f;
            return true;
        });
        style.sprites = "pad";
        style.color = {0.2f, 0.2f, 0.2f, 0.5f};
    }
    eng::TextEngine& engine = EngineFor(TextLanguage::English);
    eng::TextStyle style;
    // Must stay declared after engine, since members are initialised in order and this one reads
    // engine.
    const eng::FontFace& primary = *engine.Chain("body").front();
    float Ascent() const { return primary.Ascender() / primary.UnitsPerEm() * style.size; }
    // Negative below the baseline: it is added to the baseline to find a sprite's bottom edge, and
    // subtracted from the ascent to give the line's height.
    float Descent() const { return primary.Descender() / primary.UnitsPerEm() * style.size; }
};

TEST_F(InlineSprites, DrawnOneLineHighOnTheBaselineBetweenTheWords) {
    const auto layout = engine.Layout("Press <sprite name=pad.wide> now", style, {800, 100}, 1);
    ASSERT_EQ(layout->quads.size(), 9u);  // Press, the sprite, now
    // The five letters of "Press" are quads 0 to 4 and the space has none, so the sprite is quad
    // 5.
    const eng::GlyphQuad& sprite = layout->quads[5];
    EXPECT_FALSE(sprite.coverage);
    EXPECT_EQ(sprite.texture, 77u);
    EXPECT_EQ(sprite.uvMin, glm::vec2(0.5f, 0));
    EXPECT_EQ(sprite.uvMax, glm::vec2(1, 0.25f));
    // Opacity 0.5 x 255 = 127.5, rounded up to 128; the style's 0.2 grey must not tint the sprite.
    EXPECT_EQ(sprite.color, glm::u8vec4(255, 255, 255, 128));  // its own colours, the text's opacity
    const float lineHigh = Ascent() - Descent();
    EXPECT_NEAR(sprite.max.y - sprite.min.y, lineHigh, 0.01f);
    EXPECT_NEAR(sprite.max.x - sprite.min.x, 2 * lineHigh, 0.01f);
    EXPECT_NEAR(sprite.min.y, layout->lines[0].baseline + Descent(), 0.01f);
    EXPECT_GT(sprite.min.x, layout->quads[4].max.x);  // after "Press "
    EXPECT_GT(layout->quads[6].min.x, sprite.max.x);  // " now" after it
    EXPECT_EQ(layout->missingSprites, 0);
    // Measuring counts the sprite's width too.
    EXPECT_NEAR(engine.PreferredSize("<sprite name=pad.wide>", style).x, 2 * lineHigh, 0.01f);
}

TEST_F(InlineSprites, LiteralTextAndUnknownSpritesDrawNoSprite) {
    eng::TextStyle literal = style;
    literal.literal = true;
    const auto name = engine.Layout("<sprite name=pad.south>", literal, {2000, 100}, 1);
    EXPECT_EQ(name->quads.size(), 22u);  // every character but the space
    for (const auto& q : name->quads) EXPECT_TRUE(q.coverage);

    const auto unknown = engine.Layout("A<sprite name=pad.north>B", style, {800, 100}, 1);
    // Just A and B: an unknown sprite leaves no quad behind.
    EXPECT_EQ(unknown->quads.size(), 2u);
    EXPECT_EQ(unknown->missingSprites, 1);
    eng::TextStyle otherSheet = style;
    otherSheet.sprites = "keyboard";  // no such sheet
    EXPECT_EQ(engine.Layout("<sprite name=pad.south>", otherSheet, {800, 100}, 1)->missingSprites, 1);
}

TEST_F(InlineSprites, ReplacingTheSheetRedrawsCachedTexts) {
    const auto before = engine.Layout("<sprite name=pad.south>", style, {800, 100}, 1);
    engine.SetSpriteSheet("pad", [](const std::string&, eng::InlineSprite& out) {
        out.texture = 78;
        return true;
    });
    // The arguments are those of the first call, so a layout cached before the sheet changed would
    // still show texture 77 here.
    const auto after = engine.Layout("<sprite name=pad.south>", style, {800, 100}, 1);
    ASSERT_EQ(after->quads.size(), 1u);
    EXPECT_EQ(after->quads[0].texture, 78u);
    // The layout handed out earlier keeps its old quads; replacing the sheet does not alter it.
    EXPECT_EQ(before->quads[0].texture, 77u);
}

}  // namespace
