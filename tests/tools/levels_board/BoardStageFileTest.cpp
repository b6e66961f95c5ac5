#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "BoardStage.h"
#include "BoardTestLayouts.h"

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
    stage.thresholds = {60, 30, 20};
    stage.layout = Board(4, {{Div(2), Opp(1, CellKind::OpponentE)}, {Sub(1)}});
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
    EXPECT_EQ(WriteStageJson(back), text);
    EXPECT_NE(text.find("    [{\"kind\": 23, \"power\": 2}, {\"kind\": 14, \"power\": 1}],\n"),
              std::string::npos);
}

TEST(BoardStageFile, ErrorsNameTheFileAndThePlace) {
    BoardStage stage;
    stage.layout = Board(4, {{Add(1)}});
    const std::string good = WriteStageJson(stage);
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
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace jiffy::board
