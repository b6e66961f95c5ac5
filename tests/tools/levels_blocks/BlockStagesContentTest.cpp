// Every committed stage of the block world, solved again: sound rooms, the recorded solution and its
// length, thresholds and goals as the tools make them, no two the same, a rising curve, and every rule of
// the world used somewhere.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "StageBook.h"
#include "StageNames.h"

namespace jiffy::blocklevels {
namespace {

namespace fs = std::filesystem;

// Stage ids run from 1 to this number without a hole, and the name list must have the same length.
constexpr int kStages = 50;

const fs::path kRoot = JIFFY_SOURCE_DIR;

// A stage as its file records it, next to what the solver finds for the same room now. The tests
// compare the two.
struct Loaded {
    StageRecord record;
    Candidate solved;
};

// The static is filled on the first call and shared by all tests, so the solving is done once.
// Load failures are therefore reported under whichever test calls first. A stage that fails is
// still added, which keeps stage id at index id - 1.
const std::vector<Loaded>& Stages() {
    static const std::vector<Loaded> stages = [] {
        std::vector<Loaded> out;
        for (int id = 1; id <= kStages; ++id) {
            Loaded l;
            std::ifstream in(kRoot / fmt::format("content/stages/blocks/{:03}.json", id));
            // With exceptions off, a missing or broken file gives a discarded value; the check
            // below then skips ReadStage and reports the stage by number.
            const auto j = nlohmann::json::parse(in, nullptr, false);
            std::string error;
            EXPECT_TRUE(!j.is_discarded() && ReadStage(j, l.record, error))
                << "stage " << id << ": " << error;
            // An empty string means the room is accepted. The same call fills in the analysis that
            // the tests read.
            EXPECT_EQ(StageChooser::Judge(l.record.room, l.solved), "") << "stage " << id;
            out.push_back(std::move(l));
        }
        return out;
    }();
    return stages;
}

TEST(BlockStages, EverySolutionClearsItsRoomInTheFewestPushes) {
    for (const Loaded& l : Stages()) {
        const StageRecord& s = l.record;
        SCOPED_TRACE(fmt::format("stage {}", s.id));
        const Analysis& a = l.solved.analysis;
        ASSERT_TRUE(a.complete && a.solvable);
        EXPECT_GT(a.shortest, 0);
        EXPECT_GT(a.startMoves, 0);
        // The recorded count and the length of the solution must both match the solver's shortest,
        // and the replay below shows that this solution does clear the room.
        EXPECT_EQ(s.pushes, a.shortest);
        EXPECT_EQ(s.solution.size(), static_cast<size_t>(a.shortest));
        int failed = -1;
        // Replay sets failed to an index from 0, and the message adds 1 to count pushes from 1.
        EXPECT_TRUE(BlockSolver::Replay(s.room, s.solution, nullptr, &failed)) << "push " << failed + 1;
        EXPECT_EQ(s.positions, a.positions);
        EXPECT_EQ(s.deadEnds, a.deadEnds);
    }
}

TEST(BlockStages, RecordsFollowFromThePacedSolution) {
    std::set<std::string> names;
    for (const Loaded& l : Stages()) {
        const StageRecord& s = l.record;
        SCOPED_TRACE(fmt::format("stage {}", s.id));
        // Clock and key script are worked out again from the recorded solution, so a change to the
        // pacing makes the stored thresholds and scripts fail here until they are made anew.
        const PacedPlay play = StagePace::Play(s.room, s.solution);
        EXPECT_TRUE(play.keyboardOnly);
        const MedalThresholds t = StagePace::Thresholds(play.clockSeconds, s.pushes);
        EXPECT_EQ(s.thresholds.three, t.three);
        EXPECT_EQ(s.thresholds.two, t.two);
        EXPECT_EQ(s.thresholds.one, t.one);
        // Time to think on top of the played clock, and the medals in order.
        EXPECT_GE(s.thresholds.three, play.clockSeconds + s.pushes);
        EXPECT_LT(s.thresholds.three, s.thresholds.two);
        EXPECT_LT(s.thresholds.two, s.thresholds.one);
        EXPECT_EQ(s.nameKey, fmt::format("stage.blocks.{:03}", s.id));
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        EXPECT_EQ(s.pointsReward, PointsReward(s.id));
        EXPECT_EQ(s.bonusReward, BonusReward(s.id));
        EXPECT_EQ(s.requiredProgress, RequiredProgress(s.id));
        std::ifstream script(kRoot / fmt::format("tests/solutions/blocks/{:03}.txt", s.id));
        std::stringstream text;
        text << script.rdbuf();
        // A search, not a comparison: the file may hold other lines before and after the played
        // input.
        EXPECT_NE(text.str().find(play.script), std::string::npos) << "the recorded input differs";
        // Presses at a human pace: every press is followed by a wait of at least 0.15 s.
        std::istringstream lines(play.script);
        std::string line, previous;
        while (std::getline(lines, line)) {
            // rfind with position 0 tests for a prefix only.
            if (previous.rfind("press", 0) == 0) {
                // Fatal, because the next line cuts off the five characters of "wait " and stod
                // throws on text that is no number.
                ASSERT_EQ(line.rfind("wait ", 0), 0u) << "after " << previous;
                EXPECT_GE(std::stod(line.substr(5)), 0.15);
            }
            previous = line;
        }
    }
}

// Binary mode keeps line endings as they are, so the table comparison below is byte for byte. A
// file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each stage carries its English name from the name list, and the world's text table is what the maker
// writes of the list.
TEST(BlockStages, NamesComeFromTheNameListAndTheTextTableFromTheMaker) {
    std::vector<StageName> names;
    std::string error;
    ASSERT_TRUE(ReadStageNames(ReadText(kRoot / "tools/levels/blocks/names.json"), names, error)) << error;
    // Fatal, because the loop below looks names up by id: stage 50 takes names[49].
    ASSERT_EQ(names.size(), static_cast<size_t>(kStages));
    for (const Loaded& l : Stages()) EXPECT_EQ(l.record.name, names[static_cast<size_t>(l.record.id) - 1].en);
    EXPECT_EQ(ReadText(kRoot / "content/text/stages_blocks.json"), WriteNameTable(names));
}

// The goal fields of each record must equal what the solver derives from the room, and across the
// world each kind of goal has to be within reach at least once. A run counts from two blocks on.
TEST(BlockStages, GoalsAreTheOnesAClearingPlayCanMeet) {
    std::set<int> met;
    for (const Loaded& l : Stages()) {
        const StageRecord& s = l.record;
        SCOPED_TRACE(fmt::format("stage {}", s.id));
        const Analysis& a = l.solved.analysis;
        EXPECT_EQ(s.noBackward, a.clearsForwardOnly);
        EXPECT_EQ(s.noForward, a.clearsBackwardOnly);
        EXPECT_EQ(s.plainRun, a.longestRun[static_cast<size_t>(Identity::Plain)]);
        EXPECT_EQ(s.stripedRun, a.longestRun[static_cast<size_t>(Identity::Striped)]);
        EXPECT_EQ(s.dottedRun, a.longestRun[static_cast<size_t>(Identity::Dotted)]);
        if (s.noBackward) met.insert(41);
        if (s.noForward) met.insert(42);
        if (s.plainRun >= 2) met.insert(43);
        if (s.dottedRun >= 2) met.insert(44);
        if (s.stripedRun >= 2) met.insert(45);
    }
    EXPECT_EQ(met, (std::set<int>{41, 42, 43, 44, 45}));
    // The goal the database already names: two dotted blocks in a row on the first stage.
    EXPECT_GE(Stages()[0].record.dottedRun, 2);
}

// Gathers what the stages use in one pass, checking shape and order on the way, and judges the
// world as a whole afterwards.
TEST(BlockStages, NoTwoAlikeAndARisingCurveThatUsesEveryRule) {
    std::set<std::string> shapes;
    std::set<PushRule> rules;
    std::set<Identity> identities;
    std::set<Cell> cells;
    bool hazard = false;
    size_t lessons = 0, most = 0;
    double previous = 0.0;
    for (const Loaded& l : Stages()) {
        const StageRecord& s = l.record;
        SCOPED_TRACE(fmt::format("stage {}", s.id));
        EXPECT_TRUE(shapes.insert(StageChooser::Shape(s.room)).second) << "the same room as an earlier stage";
        rules.insert(s.room.rule);
        for (const BlockSpec& b : s.room.blocks) identities.insert(b.identity);
        cells.insert(s.room.cells.begin(), s.room.cells.end());
        hazard = hazard || s.room.hazard.has_value();
        most = std::max(most, s.room.blocks.size());
        if (!s.lesson.empty()) {
            // Holds only while the teaching stages run unbroken from stage 1: after two of them
            // the next must be stage 3.
            EXPECT_EQ(lessons + 1, static_cast<size_t>(s.id)) << "teaching stages come first";
            ++lessons;
        } else if (static_cast<size_t>(s.id) > lessons + 1) {
            // The first stage after the lessons is not compared, as previous still holds a
            // lesson's difficulty: with five lessons, stage 7 is the first one checked, against
            // stage 6. The small margin lets equal values pass despite rounding.
            EXPECT_GE(s.difficulty + 1e-9, previous) << "the curve falls";
        }
        previous = s.difficulty;
    }
    EXPECT_GE(lessons, 5u);
    // The curve is more than size: later rooms have more pushes that lose.
    std::vector<double> losing;
    for (const Loaded& l : Stages())
        if (l.record.lesson.empty()) losing.push_back(l.record.losingShare);
    // Whole-number division: 45 stages give thirds of 15, while 44 give 14 and leave 16 in the
    // middle uncounted.
    const size_t third = losing.size() / 3;
    ASSERT_GT(third, 0u);
    double early = 0, late = 0;
    for (size_t i = 0; i < third; ++i) {
        early += losing[i] / static_cast<double>(third);
        // Counts back from the last stage, so the two averages cover the opening and closing
        // thirds.
        late += losing[losing.size() - 1 - i] / static_cast<double>(third);
    }
    EXPECT_GT(late, early + 0.05);
    EXPECT_EQ(Stages()[0].record.room.blocks.size(), 3u);
    EXPECT_GE(most, 18u);
    // Sets keep distinct values, so a size of three means three different push rules occur, and
    // likewise for the identities.
    EXPECT_EQ(rules.size(), 3u);
    EXPECT_EQ(identities.size(), 3u);
    for (Cell c : {Cell::Rim, Cell::Post, Cell::Bench, Cell::Exit, Cell::Gate, Cell::Plate})
        EXPECT_TRUE(cells.count(c)) << "no stage has '" << CellChar(c) << "'";
    EXPECT_TRUE(hazard);
}

}  // namespace
}  // namespace jiffy::blocklevels
