// The name list of the block stages: what it refuses, and the text table it writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StageNames.h"

namespace jiffy::blocklevels {
namespace {

// Each case is refused for one reason, and the error has to name the entry, counted from 1, or the
// text at fault. For a name given twice it is the later entry that gets reported.
TEST(BlockStageNames, RefusesAMissingDoubledOrOverlongName) {
    struct Case {
        const char* names;
        const char* message;  // part of the error
    } cases[] = {
        {R"({"list": []})", "\"names\" list"},
        {R"([1, 2])", "\"names\" list"},
        {R"({"names": ["Tin"]})", "name 1: not an object"},
        {R"({"names": [{"en": "A", "ja": "あ", "zh-Hans": "甲"}]})", "name 1: no zh-Hant name"},
        {R"({"names": [{"en": "A", "ja": "", "zh-Hans": "甲", "zh-Hant": "甲"}]})", "name 1: no ja name"},
        {R"({"names": [{"en": 3, "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"}]})", "name 1: no en name"},
        // 25 letters, 15 characters: one past what a tile shows.
        {R"({"names": [{"en": "Abcdefghijklmnopqrstuvwxy", "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"}]})",
         "en name \"Abcdefghijklmnopqrstuvwxy\" is longer than 24"},
        {R"({"names": [{"en": "A", "ja": "あいうえおかきくけこさしすせそ", "zh-Hans": "甲", "zh-Hant": "甲"}]})",
         "is longer than 14"},
        {R"({"names": [{"en": "A", "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"},
                       {"en": "B", "ja": "い", "zh-Hans": "乙", "zh-Hant": "甲"}]})",
         "name 2: zh-Hant name \"甲\" is given twice"},
        {R"({"names": [{"en": "A", "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"},
                       {"en": "A", "ja": "い", "zh-Hans": "乙", "zh-Hant": "乙"}]})",
         "name 2: en name \"A\" is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        // Fresh for each case, so a message left by the case before cannot satisfy the search
        // below.
        std::vector<StageName> names;
        std::string error;
        EXPECT_FALSE(ReadStageNames(c.names, names, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The longest names that still pass, one character short of the refused ones above, then the way
// from the list to the table.
TEST(BlockStageNames, FullWidthNamesCountByCharacterAndTheTableKeysEachStage) {
    // Fourteen characters fit although they take 42 bytes; 24 letters fit.
    const std::string text =
        R"({"names": [{"en": "Abcdefghijklmnopqrstuvwx", "ja": "あいうえおかきくけこさしすせ", "zh-Hans": "甲",
                       "zh-Hant": "甲"},
                      {"en": "Tin \"Toys\"", "ja": "い", "zh-Hans": "乙", "zh-Hant": "乙"}]})";
    std::vector<StageName> names;
    std::string error;
    // Fatal, since names[1] is read below.
    ASSERT_TRUE(ReadStageNames(text, names, error)) << error;
    ASSERT_EQ(names.size(), 2u);
    // The raw string hands the backslashes on to the JSON parser, which turns each escaped quote
    // into a plain one.
    EXPECT_EQ(names[1].en, "Tin \"Toys\"");
    // The number is padded to three digits, the same form the stage files use.
    EXPECT_EQ(NameKey(7), "stage.blocks.007");

    // Parsing the written table again checks its content without fixing its layout, and fails if
    // the quotes in a name were written unescaped.
    const auto table = nlohmann::json::parse(WriteNameTable(names));
    ASSERT_EQ(table.at("entries").size(), 2u);
    // Keys follow the position in the list, counted from 1: index 1 becomes 002.
    const auto& second = table["entries"][1];
    EXPECT_EQ(second["key"], "stage.blocks.002");
    EXPECT_EQ(second["en"], "Tin \"Toys\"");
    EXPECT_EQ(second["ja"], "い");
    EXPECT_EQ(second["zh-Hans"], "乙");
    EXPECT_EQ(second["zh-Hant"], "乙");
}

}  // namespace
}  // namespace jiffy::blocklevels
