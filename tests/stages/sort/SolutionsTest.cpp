#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "stages/ScriptedGame.h"

namespace jiffy::test {
namespace {

struct SortScripts {
    static constexpr const char* kName = "sort-scripts";
};
using ScriptedSort = ScriptedGame<SortScripts>;

using KindStage = std::pair<std::string, int>;

std::vector<KindStage> AllStages() {
    std::vector<KindStage> out;
    for (int i = 1; i <= 100; ++i) out.emplace_back("amounts", i);
    for (int i = 1; i <= 10; ++i) out.emplace_back("units", i);
    return out;
}

int Threshold3(const std::string& kind, int stage) {
    return nlohmann::json::parse(
        ReadSourceFile(fmt::format("content/stages/{}/{:03}.json", kind, stage)))["threshold3"];
}

class SortSolution : public ScriptedSort, public ::testing::WithParamInterface<KindStage> {};

TEST_P(SortSolution, EarnsThreeMedals) {
    const auto& [kind, stage] = GetParam();
    std::string error;
    const nlohmann::json state =
        Play(fmt::format("stage {} {}\nsolve\nuntil cleared\nstate\n", kind, stage), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(state["stage"], stage);
    EXPECT_EQ(state["medals"], 3) << "cleared in " << state["time"] << " s";
}
INSTANTIATE_TEST_SUITE_P(Recorded, SortSolution, ::testing::ValuesIn(AllStages()), [](const auto& info) {
    return fmt::format("{}{:03}", info.param.first == "amounts" ? "Amounts" : "Units", info.param.second);
});

// Sorting by amounts is lost when no pour is left; sorting by units cannot be lost.
TEST_F(ScriptedSort, EachWayOfFailingFails) {
    ExpectEachFails({"amounts_fail_stuck"});
}

// The pad and the mouse play both kinds as the keyboard does: a click on a container chooses it.
TEST_F(ScriptedSort, PadAndMousePlayThemToo) {
    // At 1280x720 the two jars of the first amounts stage stand 210 canvas units either side of the
    // middle, their paint from 150 units above it down to 350 below.
    const char* scripts[] = {
        "stage amounts 1\nwait 0.6\nclick 500 427\nwait 0.3\nclick 780 427\nuntil cleared\nstate\n",
        "stage units 1\nwait 0.6\npress pad.south\nwait 0.2\npress pad.right\nwait 0.2\npress pad.south\n"
        "until cleared\nstate\n",
    };
    for (const char* script : scripts) {
        std::string error;
        const nlohmann::json state = Play(script, error);
        EXPECT_EQ(error, "") << script;
        EXPECT_EQ(state["medals"], 3) << script;
    }
}

// Waiting a stage's whole three-medal time without a press leaves it undecided, the clock running.
TEST_F(ScriptedSort, DoingNothingEarnsNoMedal) {
    for (const KindStage& ks : std::vector<KindStage>{{"amounts", 1}, {"amounts", 100}, {"units", 1}}) {
        const int threshold = Threshold3(ks.first, ks.second);
        std::string error;
        const nlohmann::json state =
            Play(fmt::format("stage {} {}\nwait {}\nstate\n", ks.first, ks.second, threshold + 1), error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(state["cleared"], false) << ks.first << " " << ks.second;
        EXPECT_EQ(state["medals"], 0);
        EXPECT_GT(state["time"].get<double>(), threshold);
    }
}

}  // namespace
}  // namespace jiffy::test
