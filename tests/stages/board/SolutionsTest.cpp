/*
 * Plays the board stages through text scripts run by ScriptedGame and checks the JSON state each
 * script leaves behind. A parameterised suite has stages 1 to 100 solved and expects three medals,
 * while the plain tests cover lost boards and idle play.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BoardPosition.h"
#include "BoardSolver.h"
#include "BoardStage.h"
#include "stages/ScriptedGame.h"
#include "stages/board/BoardStageBuilder.h"

namespace jiffy::test {
namespace {

constexpr int kStages = 100;

struct BoardScripts {
    static constexpr const char* kName = "board-scripts";
};
using ScriptedBoard = ScriptedGame<BoardScripts>;

// Adds the stage number as a parameter here and not in ScriptedBoard, so the TEST_F cases below
// run once instead of once per stage.
class BoardSolution : public ScriptedBoard, public ::testing::WithParamInterface<int> {};

TEST_P(BoardSolution, EarnsThreeMedals) {
    const int stage = GetParam();
    std::string error;
    const nlohmann::json state =
        Play(fmt::format("stage board {}\nsolve\nuntil cleared\nstate\n", stage), error);
    // Stops at a script error, so a broken run isn't reported as missing medals as well.
    ASSERT_EQ(error, "");
    EXPECT_EQ(state["stage"], stage);
    EXPECT_EQ(state["medals"], 3) << "cleared in " << state["time"] << " s";
}
// Range leaves out its end, hence kStages + 1; stage 7 is listed as Stage007.
INSTANTIATE_TEST_SUITE_P(Recorded, BoardSolution, ::testing::Range(1, kStages + 1),
                         [](const auto& info) { return fmt::format("Stage{:03}", info.param); });

// Every way a board is lost, each shown by a script of its own.
TEST_F(ScriptedBoard, EachWayOfFailingFails) {
    ExpectEachFails({"board_fail_opponent", "board_fail_subtract", "board_fail_divide"});
}

// Waiting a stage's whole three-medal time without a press leaves it undecided.
TEST_F(ScriptedBoard, DoingNothingEarnsNoMedal) {
    for (int stage : {1, 50, 100}) {
        const int threshold = nlohmann::json::parse(
            ReadSourceFile(fmt::format("content/stages/board/{:03}.json", stage)))["threshold3"];
        std::string error;
        // The extra 1 gives the strict comparison below some room: a threshold of 30 waits 31.
        const nlohmann::json state =
            Play(fmt::format("stage board {}\nwait {}\nstate\n", stage, threshold + 1), error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(state["cleared"], false);
        EXPECT_EQ(state["medals"], 0);
        EXPECT_GT(state["time"].get<double>(), threshold) << "the clock runs while nothing is done";
    }
}

}  // namespace
}  // namespace jiffy::test
