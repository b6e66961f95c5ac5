// Re-solves every committed board stage and checks it against the rules every stage must keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "StageMaker.h"
#include "StageNames.h"

namespace jiffy::board {
namespace {

namespace fs = std::filesystem;
// The three locations come in as macros, so the tests do not depend on the directory they are run
// from.
const fs::path kStages = JIFFY_STAGES_DIR;
const fs::path kNames = JIFFY_NAMES_FILE;
const fs::path kText = JIFFY_TEXT_FILE;

// Binary mode keeps line endings as they are, because the remake test compares whole files byte
// for byte. A file that cannot be opened gives an empty string here and no error; it shows up only
// when the text is parsed or compared.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stages are read once for the whole suite and shared by its tests, which only look at them.
// Index i holds the stage numbered i + 1.
class BoardContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int number = 1; number <= kBoardStageCount; ++number) {
            const fs::path path = kStages / fmt::format("{:03}.json", number);
            // File names pad the number to three digits, so stage 7 is read from 007.json; the
            // bare file name goes along for the reader's error messages.
            stages_.push_back(ReadStageJson(ReadFile(path), path.filename().string()));
        }
    }
    static std::vector<BoardStage> stages_;
};
std::vector<BoardStage> BoardContent::stages_;

TEST_F(BoardContent, EveryStageIsPlayableAndFitsItsPlace) {
    const std::vector<StageSlot> plan = BoardStagePlan();
    // This has to stop the test, since the loop indexes the plan by stage position and would run
    // past the end of a shorter plan.
    ASSERT_EQ(plan.size(), stages_.size());
    const TimingModel timing;
    std::set<std::string> puzzles;
    double previousDifficulty = 0;
    int previousRequirement = 0;
    for (size_t i = 0; i < stages_.size(); ++i) {
        const BoardStage& stage = stages_[i];
        const int number = static_cast<int>(i) + 1;
        SCOPED_TRACE(fmt::format("stage {}", number));
        EXPECT_EQ(stage.id, number);
        EXPECT_EQ(stage.nameKey, NameKeyFor(number));
        EXPECT_EQ(stage.teaches, plan[i].teaches);

        // No division by 0, no empty column, the player alone in column 0, something to do.
        const auto problems = stage.layout.Problems();
        // Nothing below makes sense on a broken layout, so the test ends here before the solver
        // sees it.
        ASSERT_TRUE(problems.empty()) << problems.front();
        // The key ignores the order within a column and the kind of opponent, so a stage that only
        // reshuffles or recolours an earlier one is caught as well.
        EXPECT_TRUE(puzzles.insert(stage.layout.CanonicalKey()).second)
            << "the same puzzle as an earlier stage";

        const BoardAnalysis analysis = Analyse(stage.layout);
        for (const std::string& misfit : SlotMisfits(plan[i], stage.layout, analysis))
            ADD_FAILURE() << misfit;
        // Read both lines as "from this stage on": earlier stages pass whatever the analysis says,
        // and the stage with the named number is already bound.
        EXPECT_TRUE(number < kOrderMattersFrom || analysis.OrderMatters());
        EXPECT_TRUE(number < kWeakestFirstLosesFrom || analysis.weakestFirstLoses);
        // Equal difficulty is allowed; only a fall from one stage to the next fails.
        EXPECT_GE(analysis.difficulty, previousDifficulty) << "the difficulty curve falls";
        previousDifficulty = analysis.difficulty;

        // The recorded solution clears the board with the fewest presses.
        const Replay replay = ReplayRows(stage.layout, stage.solution);
        EXPECT_TRUE(replay.valid);
        EXPECT_EQ(replay.state, PlayState::Cleared);
        // Presses are compared, not rows, so a recorded route that differs from the solver's
        // passes if it costs the same.
        EXPECT_EQ(replay.presses, analysis.shortestPresses);

        // Medals follow from that solution at a person's pace; played as fast as allowed it earns three.
        const MedalThresholds thresholds = ThresholdsFor(HumanSeconds(stage.layout, stage.solution, timing));
        EXPECT_EQ(stage.thresholds.threshold3, thresholds.threshold3);
        EXPECT_EQ(stage.thresholds.threshold2, thresholds.threshold2);
        EXPECT_EQ(stage.thresholds.threshold1, thresholds.threshold1);
        // Thresholds are times, so a smaller one is harder to meet: scripted play < threshold3 <
        // threshold2 < threshold1, with no two equal.
        EXPECT_LT(ScriptSeconds(stage.layout, stage.solution, timing), stage.thresholds.threshold3);
        EXPECT_LT(stage.thresholds.threshold3, stage.thresholds.threshold2);
        EXPECT_LT(stage.thresholds.threshold2, stage.thresholds.threshold1);

        const StageRewards rewards = RewardsFor(number);
        EXPECT_EQ(stage.pointsReward, rewards.pointsReward);
        EXPECT_EQ(stage.bonusReward, rewards.bonusReward);
        EXPECT_EQ(stage.requiredProgress, rewards.requiredProgress);
        EXPECT_GT(stage.pointsReward, 0);
        EXPECT_GE(stage.requiredProgress, previousRequirement);
        previousRequirement = stage.requiredProgress;
    }
    EXPECT_EQ(stages_.front().requiredProgress, 0);
}

TEST_F(BoardContent, TheWorldUsesEveryOpponentAndOperator) {
    for (int k = 10; k <= 23; ++k) {
        const auto kind = CellKindFromNumber(k);
        // The numbers in this range are not all in use; those without a kind are passed over.
        if (!kind) continue;
        int stagesUsing = 0;
        for (const BoardStage& stage : stages_) stagesUsing += stage.layout.Uses(*kind);
        EXPECT_GE(stagesUsing, 10) << CellKindName(*kind);
    }
}

TEST_F(BoardContent, TheFirstStagesTeachOneThingEach) {
    std::set<std::string> lessons;
    for (const BoardStage& stage : stages_) {
        if (stage.teaches.empty()) continue;
        EXPECT_TRUE(lessons.insert(stage.teaches).second) << stage.teaches << " taught twice";
        EXPECT_LE(stage.id, 12) << "a lesson comes late";
    }
    // Together with the checks above, and ids running from 1 without a gap, twelve different
    // lessons at ids up to 12 mean that each of the first twelve stages teaches one.
    EXPECT_EQ(lessons.size(), 12u);
}

// The name list reads cleanly (four languages, short enough for a tile, no English name twice) and
// names every stage.
TEST_F(BoardContent, EveryStageIsNamedInFourLanguages) {
    // A malformed list makes the reader throw, which fails the test by itself, so only the count
    // is left to compare.
    const std::vector<StageName> names = ReadStageNames(ReadFile(kNames), kNames.filename().string());
    EXPECT_EQ(names.size(), stages_.size());
}

// The committed files are what the maker makes now: nothing was edited by hand or left stale.
TEST_F(BoardContent, TheMakerRemakesTheCommittedStages) {
    // The default options are part of the contract: changing one that affects the result means the
    // stages must be made and committed again.
    const MakerOptions options;
    const std::vector<MadeStage> made = MakeBoardStages(options);
    // The loop visits only what was made, so without this a surplus committed stage would go
    // unnoticed.
    ASSERT_EQ(made.size(), stages_.size());
    for (const MadeStage& stage : made) {
        const fs::path path = kStages / fmt::format("{:03}.json", stage.stage.id);
        EXPECT_EQ(WriteStageJson(stage.stage), ReadFile(path)) << path.filename();
    }
    const std::vector<StageName> names = ReadStageNames(ReadFile(kNames), kNames.filename().string());
    std::vector<std::string> english;
    for (const StageName& name : names) english.push_back(name.en);
    // The table is built from the stages as read from disk, the summary below from the freshly
    // made ones and the same timing they were made with.
    EXPECT_EQ(WriteNameTable(stages_, names), ReadFile(kText));
    EXPECT_EQ(SummaryPage(made, english, options.timing), ReadFile(kStages / "SUMMARY.md"));
}

}  // namespace
}  // namespace jiffy::board
