#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BoardPosition.h"
#include "BoardSolver.h"
#include "BoardStage.h"
#include "stages/ScriptedStage.h"
#include "stages/board/BoardStageBuilder.h"

namespace jiffy::test {
namespace {

constexpr int kStages = 100;
const std::string kSource = JIFFY_SOURCE_DIR;

struct BoardScripts {
    static constexpr const char* kFolder = "board-scripts";
};
using ScriptedBoard = ScriptedStage<BoardScripts>;

class BoardSolution : public ScriptedBoard, public ::testing::WithParamInterface<int> {};

TEST_P(BoardSolution, EarnsThreeMedals) {
    const int stage = GetParam();
    std::string error;
    const nlohmann::json state =
        Play(fmt::format("stage board {}\nsolve\nuntil cleared\nstate\n", stage), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(state["stage"], stage);
    EXPECT_EQ(state["medals"], 3) << "cleared in " << state["time"] << " s";
}
INSTANTIATE_TEST_SUITE_P(Recorded, BoardSolution, ::testing::Range(1, kStages + 1),
                         [](const auto& info) { return fmt::format("Stage{:03}", info.param); });

// Every way a board is lost, each shown by a script of its own.
TEST_F(ScriptedBoard, EachWayOfFailingFails) {
    for (const char* name : {"board_fail_opponent", "board_fail_subtract", "board_fail_divide"}) {
        std::ifstream in(kSource + "/tests/scripts/" + name + ".txt");
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const nlohmann::json state = Play(text.str(), error);
        EXPECT_EQ(error, "") << name;
        EXPECT_EQ(state["failed"], true) << name;
        EXPECT_EQ(state["medals"], 0) << name;
    }
}

// Waiting a stage's whole three-medal time without a press leaves it undecided.
TEST_F(ScriptedBoard, DoingNothingEarnsNoMedal) {
    for (int stage : {1, 50, 100}) {
        std::ifstream in(kSource + fmt::format("/content/stages/board/{:03}.json", stage));
        const int threshold = nlohmann::json::parse(in)["threshold3"];
        std::string error;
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
