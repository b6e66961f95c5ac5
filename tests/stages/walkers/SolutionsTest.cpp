#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <fmt/format.h>

#include "stages/ScriptedGame.h"

namespace jiffy::test {
namespace {

int StageCount() {
    std::ifstream in(std::string(JIFFY_SOURCE_DIR) + "/content/tables/stage_counts.json");
    const nlohmann::json counts = nlohmann::json::parse(in);
    for (const auto& e : counts["entries"])
        if (e["kind"] == "walkers") return e["count"];
    return 0;
}

struct WalkerScripts {
    static constexpr const char* kName = "walker-scripts";
};
using ScriptedWalkers = ScriptedGame<WalkerScripts>;

class WalkerSolution : public ScriptedWalkers, public ::testing::WithParamInterface<int> {};

// Every recorded solution earns three medals at the frame rate it was recorded at, and still clears
// the stage when frames come at half or more than twice that pace: no design hangs on a lucky bounce.
TEST_P(WalkerSolution, EarnsThreeMedalsAtAnyFrameRate) {
    const int stage = GetParam();
    for (float fps : {60.0f, 30.0f, 144.0f}) {
        std::string error;
        const nlohmann::json state =
            Play(fmt::format("stage walkers {}\nsolve\nuntil cleared\nstate\n", stage), error, fps);
        ASSERT_EQ(error, "") << fps << " fps";
        EXPECT_EQ(state["stage"], stage);
        EXPECT_EQ(state["medals"], 3) << "cleared in " << state["time"] << " s at " << fps << " fps";
    }
}
INSTANTIATE_TEST_SUITE_P(Recorded, WalkerSolution, ::testing::Range(1, StageCount() + 1),
                         [](const auto& info) { return fmt::format("Stage{:03}", info.param); });

// Doing nothing never earns three medals: the stage is lost, or still undecided at its medal time.
TEST_F(ScriptedWalkers, DoingNothingEarnsNoThreeMedals) {
    std::ifstream in(kSourceDir + "/content/tables/walker_stages.json");
    const nlohmann::json records = nlohmann::json::parse(in)["entries"];
    for (const auto& r : records) {
        const int stage = r["id"];
        const int threshold = r["threshold3"];
        std::string error;
        const nlohmann::json state =
            Play(fmt::format("stage walkers {}\nwait {}\nstate\n", stage, threshold + 1), error);
        ASSERT_EQ(error, "") << "stage " << stage;
        EXPECT_NE(state["medals"], 3) << "stage " << stage;
    }
}

// Every way a walker stage is lost, each shown by a script of its own: caught with the short hold,
// held the long while, dropped through the hero's own door, the walking hero's fall into a gap, and
// the visitor's bump into a plain walker.
TEST_F(ScriptedWalkers, EachWayOfFailingFails) {
    for (const char* name : {"walkers_fail_caught", "walkers_fail_held", "walkers_fail_own_door",
                             "walkers_fail_pit", "walkers_fail_visitor"}) {
        const std::string script = ReadSourceFile(fmt::format("tests/scripts/{}.txt", name));
        ASSERT_FALSE(script.empty()) << name;
        std::string error;
        const nlohmann::json state = Play(script, error);
        EXPECT_EQ(error, "") << name;
        EXPECT_EQ(state["failed"], true) << name;
        EXPECT_EQ(state["medals"], 0) << name;
    }
}

}  // namespace
}  // namespace jiffy::test
