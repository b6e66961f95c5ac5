#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/scene/Log.h"
#include "engine/text/FontFace.h"

namespace {

using eng::FontSource;
using eng::FontTable;
using eng::TextLanguage;
using testing_text::EngineFor;

FontSource Family(const char* name, int weight = 700) {
    FontSource source;
    source.family = name;
    source.weight = weight;
    return source;
}

TEST(FontTable, StandardChainsUseRegionalHanForms) {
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
    table.Set("body", TextLanguage::English, {Family("M PLUS 1")});
    table.Set("wide", TextLanguage::English, {Family("M PLUS 1"), Family("Noto Sans CJK SC")});
    eng::TextEngine engine(store);
    std::string error;
    ASSERT_TRUE(engine.Init(table, TextLanguage::English, error)) << error;
    eng::TextStyle body, wide;
    wide.font = "wide";
    const auto alone = engine.Layout("Go 这", body, {800, 100}, 1);
    EXPECT_EQ(alone->missingGlyphs, 1);
    EXPECT_EQ(alone->quads.size(), 3u);  // the missing one still shows, as the font's empty box
    const auto chained = engine.Layout("Go 这", wide, {800, 100}, 1);
    EXPECT_EQ(chained->missingGlyphs, 0);
    // A private-use code point is in no font of the standard chain.
    const auto nowhere =
        EngineFor(TextLanguage::Japanese).Layout("a\U0010FFFDb\U000F0000", body, {800, 100}, 1);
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
        EXPECT_EQ(engine.Init(table, TextLanguage::English, error), c.expected.empty()) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(engine.Ready(), c.expected.empty());
    }
    // A table without body text for the language does not start either.
    FontTable english;
    english.Set("body", TextLanguage::English, {Family("M PLUS 1")});
    eng::TextEngine engine(store);
    std::string error;
    EXPECT_FALSE(engine.Init(english, TextLanguage::Japanese, error));
    EXPECT_NE(error.find("no \"body\" fonts for Japanese"), std::string::npos) << error;
}

TEST(FontTable, AFileSourceNeedsNoLookUp) {
    eng::ResolvedFont found;
    std::string why;
    ASSERT_TRUE(FontTable::Resolve(Family("M PLUS 1", 800), found, why)) << why;
    FontSource byFile;
    byFile.file = found.file;
    FontTable table;
    table.Set("body", TextLanguage::English, {byFile});
    testing_text::MemoryTextureStore store;
    eng::TextEngine engine(store);
    std::string error;
    ASSERT_TRUE(engine.Init(table, TextLanguage::English, error)) << error;
    EXPECT_EQ(engine.Layout("ok", eng::TextStyle{}, {100, 100}, 1)->quads.size(), 2u);
}

}  // namespace
