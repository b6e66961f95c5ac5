#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include <fmt/format.h>

#include "stages/ScriptedGame.h"
#include "stages/StageConditions.h"

namespace jiffy::test {
namespace {

constexpr int kStages = 50;

struct BlockScripts {
    static constexpr const char* kName = "block-scripts";
};
using ScriptedBlocks = ScriptedGame<BlockScripts>;

nlohmann::json StageFile(int stage) {
    return nlohmann::json::parse(ReadSourceFile(fmt::format("content/stages/blocks/{:03}.json", stage)));
}

// Every recorded solution earns three medals at 60 frames a second, and still clears the room at 30
// and at 144, where physics steps fall two to a frame or not in every frame.
class BlockSolution : public ScriptedBlocks, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(BlockSolution, ClearsTheRoom) {
    const auto [stage, fps] = GetParam();
    std::string error;
    const nlohmann::json state = Play(fmt::format("stage blocks {}\nsolve\nuntil cleared\nstate\n", stage),
                                      error, static_cast<float>(fps));
    ASSERT_EQ(error, "");
    EXPECT_EQ(state["stage"], stage);
    EXPECT_EQ(state["cleared"], true);
    if (fps == 60) {
        EXPECT_EQ(state["medals"], 3) << "cleared in " << state["time"] << " s";
    }
    // The in-stage goals that name this room are met by its recorded play.
    for (const StageCondition& c : ConditionsOfStage(StageKind::Blocks, stage)) {
        EXPECT_TRUE(c.met) << "condition " << c.id << " (kind " << c.kind << ", threshold " << c.threshold
                           << ")";
    }
}
INSTANTIATE_TEST_SUITE_P(Recorded, BlockSolution,
                         ::testing::Combine(::testing::Range(1, kStages + 1), ::testing::Values(60, 30, 144)),
                         [](const auto& info) {
                             return fmt::format("Stage{:03}At{}", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

// Each block goal (kinds 41 to 45) is named by some condition, and each names a room that exists, so the
// solutions above check them all.
TEST_F(ScriptedBlocks, EveryBlockGoalNamesARoom) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    ASSERT_NE(db, nullptr);
    std::set<int32_t> kinds;
    for (const UnlockCondition& c : db->unlockConditions.items) {
        if (StageKindOfCondition(c.kind) != StageKind::Blocks) continue;
        kinds.insert(c.kind);
        EXPECT_TRUE(c.stage >= 1 && c.stage <= kStages) << "condition " << c.id << " names room " << c.stage;
    }
    EXPECT_EQ(kinds, (std::set<int32_t>{41, 42, 43, 44, 45}));
}

// Every way a room is lost, each shown by a script of its own.
TEST_F(ScriptedBlocks, EachWayOfFailingFails) {
    ExpectEachFails({"blocks_fail_guard"});
}

// A room left alone, or played past its time, earns no three medals.
TEST_F(ScriptedBlocks, DoingNothingEarnsNoMedal) {
    for (int stage : {1, 25, 50}) {
        const int threshold = StageFile(stage)["record"]["threshold3"];
        std::string error;
        const nlohmann::json state =
            Play(fmt::format("stage blocks {}\nwait {}\nstate\n", stage, threshold + 1), error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(state["cleared"], false);
        EXPECT_EQ(state["medals"], 0);
    }
}

}  // namespace
}  // namespace jiffy::test
