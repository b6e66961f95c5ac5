/*
 * Checks which fonts serve a role in a language, what is reported when fonts are missing, and what
 * happens when an engine is started a second time. A FontTable lists sources for each role and
 * language, Init opens them, and Layout then searches the chain for every character. Tests of the
 * standard fonts borrow the shared engines from EngineFor; the others build their own table and
 * engine. Each of those declares its texture store before the engine, so that the store is
 * destroyed after it.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/scene/Log.h"
#include "engine/text/FontFace.h"

namespace {

using eng::FontSource;
using eng::FontTable;
using eng::TextLanguage;
using testing_text::EngineFor;

// Describes a font by its installed family name, leaving file and optional at their defaults. The
// family must have the given weight, since Init refuses one it lacks, as the 650 case below shows.
FontSource Family(const char* name, int weight = 700) {
    FontSource source;
    source.family = name;
    source.weight = weight;
    return source;
}

TEST(FontTable, StandardChainsUseRegionalHanForms) {
    // Lists the families of the body chain in the order they are searched, so index 0 is the first
    // choice.
    const auto chainFamilies = [](TextLanguage language) {
        std::vector<std::string> out;
        for (const eng::FontFace* face : EngineFor(language).Chain("body"))
            out.push_back(face->Info().source.family);
        return out;
    };
    EXPECT_EQ(chainFamilies(TextLanguage::English)[0], "M PLUS 1");
    EXPECT_EQ(chainFamilies(TextLanguage::SimplifiedChinese)[1], "Noto Sans CJK SC");
    EXPECT_EQ(chainFamilies(TextLanguage::TraditionalChinese)[1], "Noto Sans CJK TC");
    // Beside Chinese faces the Latin face draws only Latin, so that Han text is all of one design.
    const eng::FontFace& latin = *EngineFor(TextLanguage::SimplifiedChinese).Chain("body")[0];
    // HasGlyph tells what the font itself contains, Covers what it may draw in this chain. They
    // differ for this character, which therefore goes on to the Chinese face behind it.
    EXPECT_TRUE(latin.HasGlyph(U'中'));
    EXPECT_FALSE(latin.Covers(U'中'));
    EXPECT_TRUE(latin.Covers(U'A'));
    for (const char* role : {"body", "heading", "numbers"})
        EXPECT_FALSE(EngineFor(TextLanguage::Japanese).Chain(role).empty());
}

TEST(FontTable, FallbackChainFindsEachCharacterAndCountsWhatNoneHas) {
    // "这" (simplified) is not in the Latin and kana face; a chain without a Chinese face misses it.
    testing_text::MemoryTextureStore store;
    FontTable table;
    // The two roles differ only in the added Chinese face, so any difference between the layouts
    // comes from the chain.
    table.Set("body", TextLanguage::English, {Family("M PLUS 1")});
    table.Set("wide", TextLanguage::English, {Family("M PLUS 1"), Family("Noto Sans CJK SC")});
    eng::TextEngine engine(store);
    std::string error;
    ASSERT_TRUE(engine.Init(table, TextLanguage::English, error)) << error;
    eng::TextStyle body, wide;
    wide.font = "wide";
    const auto alone = engine.Layout("Go 这", body, {800, 100}, 1);
    EXPECT_EQ(alone->missingGlyphs, 1);
    // G, o and the missing character make three; the space gets no quad.
    EXPECT_EQ(alone->quads.size(), 3u);  // the missing one still shows, as the font's empty box
    const auto chained = engine.Layout("Go 这", wide, {800, 100}, 1);
    EXPECT_EQ(chained->missingGlyphs, 0);
    // A private-use code point is in no font of the standard chain.
    const auto nowhere =
        EngineFor(TextLanguage::Japanese).Layout("a\U0010FFFDb\U000F0000", body, {800, 100}, 1);
    // Counts the two private-use characters; a and b are found.
    EXPECT_EQ(nowhere->missingGlyphs, 2);
    // An unknown role draws with "body".
    eng::TextStyle unknown;
    unknown.font = "no such role";
    EXPECT_EQ(engine.Layout("Go", unknown, {800, 100}, 1)->quads.size(), 2u);
}

TEST(FontTable, MissingFontsFailStartUpWithAClearMessage) {
    testing_text::MemoryTextureStore store;
    struct Case {
        FontTable::Chain chain;
        std::string expected;  // empty: starts
    };
    FontSource optional = Family("Jiffy Imaginary Sans");
    // An optional source that is not installed is passed over instead of failing the start. The
    // chain still needs one font that opens, so this source fails alone and works in front of M
    // PLUS 1.
    optional.optional = true;
    FontSource noFile;
    noFile.file = "fonts/not-there.otf";
    const Case cases[] = {
        {{Family("Jiffy Imaginary Sans"), Family("M PLUS 1")}, "\"Jiffy Imaginary Sans\" is not installed"},
        {{Family("M PLUS 1", 650)}, "has no weight 650"},
        {{noFile}, "no font file fonts/not-there.otf"},
        {{optional}, "No font for \"body\" text in English"},
        {{optional, Family("M PLUS 1")}, ""},
    };
    for (const Case& c : cases) {
        FontTable table;
        table.Set("body", TextLanguage::English, c.chain);
        eng::TextEngine engine(store);
        std::string error;
        // Init must return true exactly when no message is expected.
        EXPECT_EQ(engine.Init(table, TextLanguage::English, error), c.expected.empty()) << error;
        // An empty string is found in any text, so this check also holds for the case that starts.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(engine.Ready(), c.expected.empty());
    }
    // A failure after some roles have opened leaves none open: laying out draws nothing, and logs once.
    {
        FontTable table;
        table.Set("body", TextLanguage::English, {Family("M PLUS 1")});
        table.Set("heading", TextLanguage::English, {Family("Jiffy Imaginary Sans")});
        eng::TextEngine engine(store);
        std::string error;
        EXPECT_FALSE(engine.Init(table, TextLanguage::English, error));
        EXPECT_NE(error.find("No font for \"heading\" text in English"), std::string::npos) << error;
        // Taken after Init, so that errors logged during the start are not counted.
        const int errors = eng::Log::ErrorCount();
        eng::TextStyle heading;
        heading.font = "heading";
        // Even an engine that did not start returns a layout, an empty one, so the result can be
        // dereferenced.
        EXPECT_TRUE(engine.Layout("Title", heading, {400, 100}, 1)->quads.empty());
        EXPECT_TRUE(engine.Layout("Title", heading, {400, 100}, 1)->quads.empty());
        EXPECT_EQ(eng::Log::ErrorCount(), errors + 1);
    }
    // A table without body text for the language does not start either.
    FontTable english;
    english.Set("body", TextLanguage::English, {Family("M PLUS 1")});
    eng::TextEngine engine(store);
    std::string error;
    // The body fonts listed for English are not borrowed for another language.
    EXPECT_FALSE(engine.Init(english, TextLanguage::Japanese, error));
    EXPECT_NE(error.find("no \"body\" fonts for Japanese"), std::string::npos) << error;
}

TEST(FontTable, AFileSourceNeedsNoLookUp) {
    eng::ResolvedFont found;
    std::string why;
    // Turns family and weight into the path of an installed file, which gives the test a real file
    // on any machine that has the font.
    ASSERT_TRUE(FontTable::Resolve(Family("M PLUS 1", 800), found, why)) << why;
    FontSource byFile;
    // Only the path is set, so the engine has no family name to search for.
    byFile.file = found.file;
    FontTable table;
    table.Set("body", TextLanguage::English, {byFile});
    testing_text::MemoryTextureStore store;
    eng::TextEngine engine(store);
    std::string error;
    ASSERT_TRUE(engine.Init(table, TextLanguage::English, error)) << error;
    EXPECT_EQ(engine.Layout("ok", eng::TextStyle{}, {100, 100}, 1)->quads.size(), 2u);
}

// Starting again with other fonts must not draw glyphs rasterised from the old ones.
TEST(FontTable, StartingAgainWithOtherFontsRasterisesAfresh) {
    // Two weights of one family: the same glyph numbers, other shapes.
    FontTable black, regular;
    black.Set("body", TextLanguage::English, {Family("M PLUS 1", 900)});
    regular.Set("body", TextLanguage::English, {Family("M PLUS 1", 400)});
    // Copies the texels under a quad, row by row, so that glyphs can be compared wherever they sit
    // on their pages. It reads one byte per texel and so suits coverage pages only.
    const auto texelsOf = [](testing_text::MemoryTextureStore& store, const eng::GlyphQuad& q) {
        const auto& page = store.textures.at(q.texture);
        std::vector<uint8_t> out;
        // Turns texture coordinates from 0 to 1 into whole texels, with `hi` just past the last
        // one. On a page of 1024, 0.25 becomes texel 256. Each corner uses a single side length
        // for x and y, so the page has to be square.
        const glm::ivec2 lo(q.uvMin * float(page.desc.width)), hi(q.uvMax * float(page.desc.height));
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) out.push_back(page.texels[y * page.desc.width + x]);
        return out;
    };
    // Separate stores keep the fresh engine's pages apart from those the reused engine has already
    // written.
    testing_text::MemoryTextureStore reusedStore, freshStore;
    eng::TextEngine reused(reusedStore), fresh(freshStore);
    std::string error;
    ASSERT_TRUE(reused.Init(black, TextLanguage::English, error)) << error;
    // The result is dropped; the call is there to put the heavy "g" into the engine's caches
    // before it starts again.
    reused.Layout("g", eng::TextStyle{}, {100, 100}, 1);
    // The text, style, box and glyph number will all match the earlier call, so anything kept from
    // the first start would bring back the heavy shape.
    ASSERT_TRUE(reused.Init(regular, TextLanguage::English, error)) << error;
    ASSERT_TRUE(fresh.Init(regular, TextLanguage::English, error)) << error;
    const auto a = reused.Layout("g", eng::TextStyle{}, {100, 100}, 1);
    const auto b = fresh.Layout("g", eng::TextStyle{}, {100, 100}, 1);
    // Guards the quads[0] reads below.
    ASSERT_EQ(a->quads.size(), 1u);
    ASSERT_EQ(b->quads.size(), 1u);
    EXPECT_EQ(texelsOf(reusedStore, a->quads[0]), texelsOf(freshStore, b->quads[0]));
}

}  // namespace
