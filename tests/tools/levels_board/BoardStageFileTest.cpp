/*
 * Takes stages and their names through their text forms, entirely in strings. A stage is written,
 * read back and written again; the name list is read and joined with the stages into the text
 * table. Bad input must end in a std::runtime_error whose message leads to the place, and the name
 * passed beside the text serves to identify the file there.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "BoardStage.h"
#include "BoardTestLayouts.h"
#include "StageNames.h"

namespace jiffy::board {
namespace {

using namespace testing;

TEST(BoardStageFile, WritesAndReadsBack) {
    BoardStage stage;
    stage.id = 7;
    stage.nameKey = "stage.board.007";
    stage.teaches = "divide";
    stage.pointsReward = 10;
    stage.bonusReward = 1;
    stage.requiredProgress = 4;
    // The order is threshold1, threshold2, threshold3, so the shortest time comes last.
    stage.thresholds = {60, 30, 20};
    stage.layout = Board(4, {{Div(2), Opp(1, CellKind::OpponentE)}, {Sub(1)}});
    // One row for each cell, counted after earlier cells are gone. From power 4, row 1 absorbs the
    // 1 (5), row 0 halves it (2) and the last cell leaves 1.
    stage.solution = {1, 0, 0};
    const std::string text = WriteStageJson(stage);
    const BoardStage back = ReadStageJson(text, "007.json");
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.nameKey, stage.nameKey);
    EXPECT_EQ(back.teaches, "divide");
    EXPECT_EQ(back.requiredProgress, 4);
    EXPECT_EQ(back.thresholds.threshold1, 60);
    EXPECT_EQ(back.thresholds.threshold3, 20);
    EXPECT_EQ(back.layout, stage.layout);
    EXPECT_EQ(back.solution, stage.solution);
    // This also covers fields not compared above, such as pointsReward: a value lost in reading
    // would come out differently.
    EXPECT_EQ(WriteStageJson(back), text);
    // The spacing is pinned too, one line to a column, because committed stages are compared byte
    // for byte. Kind 23 is the division and 14 is OpponentE.
    EXPECT_NE(text.find("    [{\"kind\": 23, \"power\": 2}, {\"kind\": 14, \"power\": 1}],\n"),
              std::string::npos);
}

TEST(BoardStageFile, ErrorsNameTheFileAndThePlace) {
    BoardStage stage;
    // Column 0 is the player with power 4, so the only cell with power 1 is layout[1][0], the one
    // the cases below spoil.
    stage.layout = Board(4, {{Add(1)}});
    const std::string good = WriteStageJson(stage);
    // Changes the first place where the text occurs. If the writer's format moves on and the text
    // is gone, replace throws std::out_of_range, so a case cannot pass on unchanged input.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"{ nope", "x.json: byte"},
        {replaced("\"id\"", "\"idd\""), "x.json: idd: unknown key"},
        {replaced("\"kind\": 20", "\"kind\": 16"), "x.json: layout[1][0].kind: no such cell kind"},
        {replaced("\"power\": 1}", "\"power\": 1, \"colour\": 2}"), "layout[1][0].colour: unknown key"},
        {replaced("\"threshold2\": 0,", ""), "x.json: threshold2: missing"},
        {replaced("\"solution\": []", "\"solution\": [\"a\"]"), "x.json: solution: a row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            ReadStageJson(c.text, "x.json");
            // Reached only when nothing was thrown; an exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// The text table is the game's format, one entry a stage in stage order, escaped where JSON needs it.
TEST(BoardStageNames, ReadsTheListAndWritesTheTextTable) {
    // The raw string keeps the backslashes for the JSON parser, so the name read holds plain
    // quotes and the writer has to escape them again.
    const std::string list = R"({"names": [
        {"en": "Tick and \"Tock\"", "ja": "チクタク", "zh-Hans": "滴答滴答", "zh-Hant": "滴滴答答"},
        {"en": "Music Box", "ja": "オルゴール", "zh-Hans": "八音盒", "zh-Hant": "音樂盒"}]})";
    const std::vector<StageName> names = ReadStageNames(list, "names.json");
    // Names carry no key and are matched to stages by position, so nameKey is the only field
    // filled in.
    std::vector<BoardStage> stages(2);
    stages[0].nameKey = "stage.board.001";
    stages[1].nameKey = "stage.board.002";
    EXPECT_EQ(
        WriteNameTable(stages, names),
        "{\n  \"entries\": [\n"
        R"(    {"key": "stage.board.001", "ja": "チクタク", "en": "Tick and \"Tock\"", "zh-Hans": "滴答滴答", )"
        R"("zh-Hant": "滴滴答答"},)"
        "\n"
        R"(    {"key": "stage.board.002", "ja": "オルゴール", "en": "Music Box", "zh-Hans": "八音盒", )"
        R"("zh-Hant": "音樂盒"})"
        "\n  ]\n}\n");
    // Two names for one stage must be refused rather than cut to the shorter list.
    stages.pop_back();
    EXPECT_THROW(WriteNameTable(stages, names), std::runtime_error);
}

// Entries count from 1 in the messages. Length is counted in characters, not bytes: the fourteen
// kana take 42 bytes in UTF-8 and still pass, so the error falls on the zh-Hans name.
TEST(BoardStageNames, ErrorsNameTheEntry) {
    struct Case {
        std::string entries;
        const char* message;
    } cases[] = {
        {R"({"en": "A", "ja": "あ", "zh-Hans": "甲"})", "name 1: no zh-Hant name"},
        {R"({"en": "A", "ja": "", "zh-Hans": "甲", "zh-Hant": "甲"})", "name 1: no ja name"},
        // Fifteen wide characters do not fit a tile; fourteen do.
        {R"({"en": "A", "ja": "あいうえおかきくけこさしすせ", "zh-Hans": "一二三四五六七八九十一二三四五", "zh-Hant": "甲"})",
         "zh-Hans name \"一二三四五六七八九十一二三四五\" is longer than 14"},
        {R"({"en": "The Twenty-Five Letter Nm", "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"})",
         "is longer than 24"},
        {R"({"en": "A", "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"}, {"en": "A", "ja": "い", "zh-Hans": "乙", "zh-Hant": "乙"})",
         "name 2: \"A\" is used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            ReadStageNames("{\"names\": [" + c.entries + "]}", "names.json");
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // Valid JSON of the wrong shape must give the same exception type as a bad entry.
    EXPECT_THROW(ReadStageNames("[]", "names.json"), std::runtime_error);
}

}  // namespace
}  // namespace jiffy::board
