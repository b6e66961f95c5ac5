// Every unlock condition on what happens inside a stage names a stage in which it can really be met:
// that stage, entered as stage select would and played by its recorded solution, earns it on the
// results screen. The cases come from the condition table, so a condition pointed at a new stage is
// checked as soon as it is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "DriveScript.h"
#include "Player.h"
#include "core/data/UnlockConditionTable.h"

namespace jiffy::test {
namespace {

struct StageCondition {
    int id = 0;
    int kind = 0;
    int stage = 0;  // 1-based
    int threshold = 0;
    bool operator==(const StageCondition&) const = default;
};

// Streaks of won gambles (kinds 52 and 53): a recorded solution never takes a gamble, so that its
// medals never hang on luck; the course's solutions test plays those goals by runs that take them.
bool NeedsWonGambles(const StageCondition& c) {
    return c.kind == 52 || c.kind == 53;
}

// A walker stage cleared with no target triggered (kind 13, no hits) is met by waiting, not by the
// stage's solution, which triggers its targets.
bool MetByWaiting(const StageCondition& c) {
    return c.kind == 13 && c.threshold == 0;
}

std::vector<StageCondition> StageConditions() {
    std::ifstream in(std::string(JIFFY_SOURCE_DIR) + "/content/tables/unlock_conditions.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<StageCondition> out;
    for (const auto& e : table["entries"]) {
        const int kind = e["kind"];
        if (StageKindOfCondition(kind) == StageKind::None) continue;
        out.push_back({e["id"], kind, e.value("stage", 0), e.value("threshold", 0)});
    }
    return out;
}

// One game for every case of a process: each case enters its stage from wherever the last one left.
class StageConditionPlay : public ::testing::TestWithParam<StageCondition> {
protected:
    static void SetUpTestSuite() {
        data_ = std::make_unique<DataFolder>(fmt::format("stage-conditions-{}", getpid()));
        player_ = std::make_unique<Player>(data_->path, calendar_);
    }
    static void TearDownTestSuite() {
        player_.reset();
        data_.reset();
    }
    static inline TestCalendar calendar_;
    static inline std::unique_ptr<DataFolder> data_;
    static inline std::unique_ptr<Player> player_;
};

TEST_P(StageConditionPlay, IsEarnedByTheSolutionOfItsStage) {
    const StageCondition c = GetParam();
    Player& p = *player_;
    const StageKind kind = StageKindOfCondition(c.kind);
    const std::string name = drive::StageKindNames()[static_cast<size_t>(ToInt(kind) - 1)];
    ASSERT_GE(c.stage, 1) << "an in-stage condition names its stage";
    if (NeedsWonGambles(c)) GTEST_SKIP() << fmt::format("condition {} needs gambles won", c.id);
    // Met already by an earlier case that played the same stage: a condition on one stage is met
    // only there.
    if (p.Save().GetCollectionBit(c.id)) return;
    std::string error;
    p.Drive(fmt::format("stage {} {}\n", name, c.stage), error);
    ASSERT_EQ(error, "");
    if (MetByWaiting(c)) {
        p.Drive("until cleared\n", error);
        ASSERT_EQ(error, "");
    } else {
        ASSERT_TRUE(p.PlaySolution()) << p.Error();
    }
    // Through the clear prompt and the results, where the conditions are tested, back to the grid.
    ASSERT_TRUE(p.Wait(
        [&] {
            if (p.Scene() == static_cast<int>(SceneId::StageSelect)) return true;
            if (p.Tick(20)) p.Game().Tap("Return");
            return false;
        },
        120, "the grid after the results"))
        << p.Error();
    EXPECT_TRUE(p.Save().GetCollectionBit(c.id))
        << fmt::format("condition {} (kind {}) on {} stage {}", c.id, c.kind, name, c.stage);
}
void PrintTo(const StageCondition& c, std::ostream* os) {
    *os << "condition " << c.id;
}

INSTANTIATE_TEST_SUITE_P(Table, StageConditionPlay, ::testing::ValuesIn(StageConditions()),
                         [](const auto& info) { return fmt::format("Condition{:03}", info.param.id); });

}  // namespace
}  // namespace jiffy::test
