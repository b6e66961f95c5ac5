/*
 * Follows a text from content files to the finished string: a loader fills a table from the files
 * an index lists, the table finds a key's text by language number, and a lookup then replaces the
 * tokens in it. Two tests start from the hand-made Table(), which keeps them independent of the
 * loader; the last feeds the loader from a map in memory.
 */
#include <gtest/gtest.h>

#include <map>

#include "../LogCapture.h"
#include "core/text/Language.h"
#include "core/text/LocalizationTableAsset.h"
#include "core/text/TextLookup.h"

namespace jiffy {
namespace {

// The four texts of an entry stand in language order, so number 1 is English. The repeated
// "menu.play" has texts of its own, so a test can tell which of the two a lookup returned.
LocalizationTableAsset Table() {
    LocalizationTableAsset t;
    t.entries = {{"menu.play", {"あそぶ", "Play", "开始", "開始"}},
                 {"hint", {"{confirm}で決定、{confirm}でもう一度", "Press {confirm}{nl}or {cancel}", "", ""}},
                 {"menu.play", {"x", "Second", "x", "x"}}};
    return t;
}

TEST(TextTest, StoreLanguageNamesFallBackToEnglish) {
    const std::pair<const char*, Language> cases[] = {{"japanese", Language::Japanese},
                                                      {"schinese", Language::SimplifiedChinese},
                                                      {"tchinese", Language::TraditionalChinese},
                                                      {"english", Language::English},
                                                      {"german", Language::English},
                                                      {"", Language::English}};
    for (auto [name, language] : cases) EXPECT_EQ(LanguageFromStoreName(name), language) << name;
}

TEST(TextTest, LookupPicksTheLanguageAndMissingKeysAreBlankWithoutALog) {
    LocalizationTableAsset table = Table();
    testing::LogCapture log;
    EXPECT_EQ(table.Text("menu.play", 0), "あそぶ");
    EXPECT_EQ(table.Text("menu.play", 1), "Play");  // the first of the duplicates stays
    EXPECT_EQ(table.Text("menu.play", 3), "開始");
    EXPECT_EQ(log.Errors(), 1);  // the duplicate, once, when the index was built
    log.Clear();
    EXPECT_EQ(table.Text("menu.nowhere", 1), "");
    // Four languages make 0 to 3 the valid range; 4 and -1 lie just outside it and give a blank
    // text even for a key that exists.
    EXPECT_EQ(table.Text("menu.play", 4), "");
    EXPECT_EQ(table.Text("menu.play", -1), "");
    EXPECT_FALSE(log.Any());
}

TEST(TextTest, TokensAreReplacedEverywhereInOrderOverEarlierResults) {
    LocalizationTableAsset table = Table();
    std::vector<TextToken> tokens =
        MakeTextTokens([](int glyph) { return "<g" + std::to_string(glyph) + ">"; });
    ASSERT_EQ(tokens.size(), 10u);
    EXPECT_EQ(TextLookup(&table, 0, tokens).Localize("hint"), "<g0>で決定、<g0>でもう一度");
    EXPECT_EQ(TextLookup(&table, 1, tokens).Localize("hint"), "Press <g0>\nor <g1>");
    // A later rule also rewrites what an earlier rule put in.
    std::vector<TextToken> chained = {{"{a}", "{b}{b}"}, {"{b}", "B"}};
    // The first rule turns "{a}-{b}" into "{b}{b}-{b}", then the second turns the three "{b}" into
    // "BB-B". With the rules swapped, the result would be "{b}{b}-B".
    EXPECT_EQ(TextLookup::ReplaceTokens("{a}-{b}", chained), "BB-B");
    EXPECT_EQ(TextLookup().Localize("hint"), "");  // no table yet
}

TEST(TextTest, LoaderReadsListedFilesAndReportsABrokenOne) {
    // The index lists text/c.json, which has no content here, and b.json holds a field the loader
    // doesn't know, so one load meets both kinds of failure.
    std::map<std::string, std::string> files = {
        {"text/index.json", R"({"files": ["text/a.json", "text/b.json", "text/c.json"]})"},
        {"text/a.json",
         R"({"entries": [{"key": "k1", "ja": "一", "en": "one", "zh-Hans": "一", "zh-Hant": "一"}]})"},
        {"text/b.json", R"({"entries": [{"key": "k2", "en": "two", "fr": "deux"}]})"},
    };
    ContentReader read = [&files](const std::string& key) -> std::optional<std::string> {
        auto it = files.find(key);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    LocalizationTableAsset table;
    ContentErrors errors;
    EXPECT_FALSE(LoadLocalizationTable(read, table, errors));
    ASSERT_EQ(errors.All().size(), 2u);
    EXPECT_EQ(errors.All()[0], "text/b.json: /entries/0/fr: unknown field \"fr\"");
    EXPECT_EQ(errors.All()[1], "text/c.json: file not found");
    // A false result doesn't mean an empty table: the entry of a.json is kept.
    EXPECT_EQ(table.Text("k1", 1), "one");
    EXPECT_EQ(table.Text("k2", 1), "");  // the broken entry is left out
}

}  // namespace
}  // namespace jiffy
