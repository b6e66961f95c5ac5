/*
 * Runs ParseScript on script text held in the test: one script with seventeen commands whose
 * fields are spot-checked, then a table of bad scripts that must each give an error and no
 * commands.
 */
#include <gtest/gtest.h>

#include "DriveScript.h"

namespace jiffy::drive {
namespace {

TEST(DriveScript, ParsesEveryCommand) {
    auto r = ParseScript(R"(# boot and play
wait 1.5
press Return
hold pad.south
release mouse.right
move 640 360
click 10 20   # a comment after a command
stage board 12
solve
until scene 5
until cleared
until failed
monkey 600
shot out.png
state
timing
screen main_menu
record frames 6.5
)");
    ASSERT_TRUE(r.error.empty()) << r.error;
    // Fatal, because the checks below index up to commands[16].
    ASSERT_EQ(r.commands.size(), 17u);
    EXPECT_EQ(r.commands[0].kind, CommandKind::Wait);
    EXPECT_DOUBLE_EQ(r.commands[0].seconds, 1.5);
    EXPECT_EQ(r.commands[2].input, "pad.south");
    EXPECT_EQ(r.commands[5].x, 10);
    EXPECT_EQ(r.commands[5].line, 7);
    EXPECT_EQ(r.commands[6].stageKind, "board");
    EXPECT_EQ(r.commands[6].number, 12);
    EXPECT_EQ(r.commands[8].kind, CommandKind::UntilScene);
    EXPECT_EQ(r.commands[8].number, 5);
    EXPECT_EQ(r.commands[12].path, "out.png");
    EXPECT_EQ(r.commands[15].screen, "main_menu");
    EXPECT_EQ(r.commands[16].kind, CommandKind::Record);
    EXPECT_EQ(r.commands[16].path, "frames");
    EXPECT_DOUBLE_EQ(r.commands[16].seconds, 6.5);
}

TEST(DriveScript, BadLinesNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "s:1: wait needs"},
        {"\n\nfly 3", "s:3: unknown command \"fly\""},
        {"stage chess 1", "unknown stage kind"},
        {"stage board 0", "a number from 1"},
        {"until dawn", "until takes"},
        {"press Return now", "unexpected \"now\""},
        {"wait -1", "wait needs"},
        {"screen", "screen needs a screen name"},
        {"record frames", "record needs"},
        {"record frames 0", "record needs"},
    };
    for (auto [text, expected] : cases) {
        auto r = ParseScript(text, "s");
        EXPECT_TRUE(r.commands.empty()) << text;
        EXPECT_NE(r.error.find(expected), std::string::npos) << text << " gave " << r.error;
    }
}

}  // namespace
}  // namespace jiffy::drive
