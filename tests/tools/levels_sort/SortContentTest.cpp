// Every committed sorting stage, re-solved and held to the rules every stage of the game keeps.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Palette.h"
#include "PuzzleIdentity.h"
#include "SortPlans.h"
#include "SortStage.h"
#include "StageBook.h"
#include "StageNames.h"
#include "StagePace.h"

namespace jiffy::sortlevels {
namespace {

namespace fs = std::filesystem;
// Holds the committed sorting stages to the code that makes them. The smaller tests cover the
// palette, the stage text format and the translated names. The parameterised test then walks one
// kind's stages in id order, solves each again, remakes its record and its paced script, and
// compares both with the files as text. Sets of names and identities, the list of taken names and
// the last difficulty carry over from stage to stage, so the order of the walk matters. The stages
// gathered on the way finally rebuild the name table and the record table.
const fs::path kRoot = JIFFY_SOURCE_DIR;

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparisons rely on.
// A file that can't be opened gives an empty string, so it shows up as a mismatch in the caller.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Uses EXPECT because gtest's ASSERT macros can't return from a function with a result. After a
// failed load the caller still gets a palette, and the test is already marked as failed.
Palette LoadPalette() {
    Palette p;
    std::string error;
    EXPECT_TRUE(Palette::Load((kRoot / kPalettePath).string(), p, error)) << error;
    return p;
}

TEST(SortPalette, ColoursDifferInLightnessAsWritten) {
    Palette p = LoadPalette();
    ASSERT_GE(p.Size(), kMaxJars - 2);  // the largest stage shows ten colours
    // The lightness is worked out again from the rgb value, so editing a colour without its
    // written lightness fails here.
    for (const auto& c : p.Colours()) EXPECT_NEAR(Palette::LightnessOf(c.rgb), c.lightness, 0.1) << c.name;
    EXPECT_GE(p.MinLightnessGap(), 6.0);
    // A spread of two is the darkest and the lightest; a spread never repeats a colour.
    auto two = p.Spread(2);
    EXPECT_EQ(p.NameOf(two[0]), "navy");
    EXPECT_EQ(p.NameOf(two[1]), "cream");
    auto all = p.Spread(p.Size());
    // The set drops repeats, so the sizes agree only when each colour index occurs once.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size());
}

TEST(SortStageFile, ReadsWhatItWritesAndNamesWhatIsWrong) {
    SortStage s;
    s.kind = SortKind::Units;
    s.id = 4;
    s.name = "Test";
    s.nameKey = "stage.units.004";
    s.icon = "columns-2";
    s.threshold3 = 10;
    s.containers = {{"navy", "cream"}, {}};
    s.solution = {{0, 1}};
    s.measured.losingShare = 0.25;
    const std::string text = WriteStage(s);
    SortStage back;
    std::string error;
    ASSERT_TRUE(ReadStage(text, back, error)) << error;
    // Writing the stage that was read back and comparing the texts covers each field the writer
    // puts out, without an equality operator for the whole stage.
    EXPECT_EQ(WriteStage(back), text);
    EXPECT_EQ(back.containers, s.containers);

    std::string unknown = text;
    // Position 2 is just after the opening brace and its line break, so the unknown key becomes
    // the first member and the rest of the text stays valid.
    unknown.insert(2, "\"colour\": 1,\n");
    EXPECT_FALSE(ReadStage(unknown, back, error));
    EXPECT_NE(error.find("\"colour\""), std::string::npos);
    std::string missing = text;
    // Cuts from the start of the threshold2 line to the start of the threshold1 line. This needs
    // the writer to put threshold2 directly before threshold1; another field between them would be
    // cut as well.
    missing.erase(missing.find("  \"threshold2\""),
                  missing.find("  \"threshold1\"") - missing.find("  \"threshold2\""));
    EXPECT_FALSE(ReadStage(missing, back, error));
    EXPECT_NE(error.find("threshold2"), std::string::npos);

    Palette p = LoadPalette();
    // A colour name is looked up only when the stage is turned into columns, so the palette error
    // is expected from ToColumns.
    s.containers = {{"mauve"}};
    std::vector<std::vector<int>> columns;
    EXPECT_FALSE(ToColumns(s, p, columns, error));
    EXPECT_NE(error.find("mauve"), std::string::npos);
}

TEST(SortStageNames, EveryLanguageFitsATileAndEveryStageIsTranslated) {
    const fs::path path = fs::path(testing::TempDir()) / "sort_names.json";
    const auto load = [&](const std::string& units, std::string& error) {
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before LoadStageNames opens it.
        std::ofstream(path) << R"({"amounts": [], "units": [)" << units << "]}";
        std::vector<StageName> names;
        const bool ok = LoadStageNames(path.string(), SortKind::Units, names, error);
        return std::make_pair(ok, names);
    };
    // Each case breaks one rule: a language left out, a language left empty, a Japanese name of 15
    // characters against a limit of 14, and an English name used twice although its translations
    // differ. Entries are counted from 1 in the messages.
    struct Case {
        std::string units;
        const char* message;
    } cases[] = {
        {R"({"en": "A", "ja": "あ", "zh-Hans": "甲"})", "units name 1: no zh-Hant name"},
        {R"({"en": "A", "ja": "", "zh-Hans": "甲", "zh-Hant": "甲"})", "units name 1: no ja name"},
        {R"({"en": "A", "ja": "あいうえおかきくけこさしすせそ", "zh-Hans": "甲", "zh-Hant": "甲"})",
         "is longer than 14"},
        {R"({"en": "A", "ja": "あ", "zh-Hans": "甲", "zh-Hant": "甲"}, {"en": "A", "ja": "い", "zh-Hans": "乙", "zh-Hant": "乙"})",
         "units name 2: \"A\" is listed twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(load(c.units, error).first) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    std::string error;
    const auto [ok, names] = load(
        R"({"en": "Tidy Blocks", "ja": "きちんと積み木", "zh-Hans": "整齐积木", "zh-Hant": "排好的積木"})",
        error);
    ASSERT_TRUE(ok) << error;
    // Only the first stage has a translation. The table must be refused with the second stage
    // named, and must succeed once that stage is popped.
    std::vector<SortStage> stages(2);
    stages[0].name = "Tidy Blocks", stages[0].nameKey = NameKey(SortKind::Units, 1), stages[0].id = 1;
    stages[1].name = "Busy Beads", stages[1].nameKey = NameKey(SortKind::Units, 2), stages[1].id = 2;
    std::string table;
    EXPECT_FALSE(WriteNameTable(stages, names, table, error));
    EXPECT_NE(error.find("stage 2 \"Busy Beads\""), std::string::npos) << error;
    stages.pop_back();
    ASSERT_TRUE(WriteNameTable(stages, names, table, error)) << error;
    EXPECT_EQ(
        table,
        "{\n  \"entries\": [\n"
        R"(    {"key": "stage.units.001", "ja": "きちんと積み木", "en": "Tidy Blocks", "zh-Hans": "整齐积木", )"
        R"("zh-Hant": "排好的積木"})"
        "\n  ]\n}\n");
}

class SortContent : public testing::TestWithParam<SortKind> {};

TEST_P(SortContent, EveryStageIsSolvedAndKeepsTheRules) {
    const SortKind kind = GetParam();
    const ChooserPlan plan = PlanFor(kind);
    const Palette palette = LoadPalette();
    const fs::path dir = kRoot / "content" / "stages" / std::string(KindName(kind));
    std::vector<Lesson> lessons;
    std::string error;
    ASSERT_TRUE(LoadLessons((kRoot / kLessonsPath).string(), kind, lessons, error)) << error;

    int files = 0;
    for (const auto& f : fs::directory_iterator(dir)) files += f.path().extension() == ".json" ? 1 : 0;
    // The amounts folder holds one more json file than its stages, the palette, so one is taken
    // off for that kind.
    EXPECT_EQ(files - (kind == SortKind::Amounts ? 1 : 0), plan.stages) << "stage files beside the palette";

    std::set<uint64_t> identities;
    std::set<std::string> names;
    std::vector<std::string> taken;
    // Lesson names are reserved before any stage is remade, so a generated stage can't be given
    // the name of a lesson.
    for (const Lesson& l : lessons) taken.push_back(l.name);
    std::vector<SortStage> stages;
    double lastDifficulty = 0.0;
    int lastRequired = 0;
    int mostColours = 0;
    for (int id = 1; id <= plan.stages; ++id) {
        SCOPED_TRACE(fmt::format("{} stage {}", KindName(kind), id));
        SortStage s;
        ASSERT_TRUE(LoadStage((dir / StageFileName(id)).string(), s, error)) << error;
        stages.push_back(s);
        EXPECT_EQ(s.id, id);
        EXPECT_EQ(s.kind, kind);
        EXPECT_TRUE(names.insert(s.name).second) << "name used twice: " << s.name;
        EXPECT_EQ(s.nameKey, fmt::format("stage.{}.{:03}", KindName(kind), id));
        EXPECT_FALSE(s.icon.empty());
        EXPECT_GT(s.pointsReward, 0);
        EXPECT_GT(s.bonusReward, 0);
        // Required progress may stay level from one stage to the next but may not drop, and the
        // first stage must be open from the start.
        EXPECT_GE(s.requiredProgress, lastRequired);
        if (id == 1) {
            EXPECT_EQ(s.requiredProgress, 0);
        }
        lastRequired = s.requiredProgress;
        // Thresholds are times, so three medals need the shortest one and the values rise towards
        // one medal.
        EXPECT_LT(s.threshold3, s.threshold2);
        EXPECT_LT(s.threshold2, s.threshold1);

        std::vector<std::vector<int>> columns;
        ASSERT_TRUE(ToColumns(s, palette, columns, error)) << error;
        EXPECT_LE(static_cast<int>(columns.size()), kind == SortKind::Amounts ? kMaxJars : kMaxColumns);
        SortBoard start;
        ASSERT_TRUE(SortBoard::FromColumns(columns, start, error)) << error;
        EXPECT_FALSE(start.IsSolved());
        EXPECT_TRUE(start.HasMove(kind));
        // The identity ignores which colours are used and the order of the containers, so a
        // recoloured or reshuffled copy of an earlier stage fails here too.
        EXPECT_TRUE(identities.insert(PuzzleIdentity(columns)).second)
            << "the same puzzle as an earlier stage";
        mostColours = std::max(mostColours, start.ColourCount());

        // Re-solve: the recorded solution is legal, solves, and no shorter one exists.
        const Candidate c = Measure(kind, columns, plan.stateLimit);
        const SortAnalysis& a = c.analysis;
        // A search cut off at the state limit proves nothing about the shortest solution, so the
        // later comparisons need a complete one.
        ASSERT_TRUE(a.complete);
        ASSERT_TRUE(a.solvable);
        EXPECT_EQ(a.shortest, s.measured.shortest);
        EXPECT_EQ(a.states, s.measured.states);
        EXPECT_EQ(a.deadEnds, s.measured.deadEnds);
        ASSERT_EQ(static_cast<int>(s.solution.size()), a.shortest);
        SortBoard b = start;
        for (const Pour& p : s.solution) {
            ASSERT_TRUE(b.CanPour(kind, p.from, p.to)) << p.from << " to " << p.to;
            b = b.Poured(p.from, p.to);
            // The addresses tell the last pour from an equal pour earlier in the list. Before it
            // the board must still be unsolved.
            if (&p != &s.solution.back()) {
                EXPECT_FALSE(b.IsSolved()) << "solved before the last pour";
            }
        }
        EXPECT_TRUE(b.IsSolved());

        // The record is what the tools make of the puzzle, byte for byte: names, rewards, thresholds.
        const bool isLesson = id <= static_cast<int>(lessons.size());
        EXPECT_EQ(c.solution, s.solution);
        // Lessons take the first ids, hence the index id - 1. The name depends on those already
        // taken, so generated names are added in id order, as the stages are walked.
        SortStage remade = MakeStage(kind, id, c, palette, isLesson ? &lessons[id - 1] : nullptr, taken);
        if (!isLesson) {
            // Generated colours were spread over the palette already, so renaming keeps them.
            taken.push_back(remade.name);
        }
        EXPECT_EQ(WriteStage(remade), ReadText(dir / StageFileName(id)));
        if (isLesson) {
            EXPECT_FALSE(s.lesson.empty());
        } else {
            EXPECT_TRUE(s.lesson.empty());
            // Only generated stages form the curve. Lessons neither get compared nor move the last
            // difficulty.
            EXPECT_GE(s.measured.difficulty, lastDifficulty) << "the curve falls";
            lastDifficulty = s.measured.difficulty;
        }

        // The recorded play: presses at a human pace, three medals in time.
        const std::string script = ReadText(kRoot / "tests" / "solutions" / std::string(KindName(kind)) /
                                            fmt::format("{:03}.txt", id));
        PacedSolution paced = StagePace::Play(kind, start, s.solution);
        EXPECT_EQ(script, paced.script);
        std::istringstream lines(script);
        std::string line;
        bool pressed = false;
        // Reads the script as a small state machine: a press sets the flag and a wait clears it,
        // so a second press before a wait fails. A comment line leaves the flag alone, and an
        // empty line is refused because it doesn't start with a hash.
        while (std::getline(lines, line)) {
            if (line.rfind("press ", 0) == 0) {
                EXPECT_FALSE(pressed) << "two presses without a wait";
                pressed = true;
            } else if (line.rfind("wait ", 0) == 0) {
                EXPECT_GE(std::stod(line.substr(5)), 0.15);
                pressed = false;
            } else {
                EXPECT_EQ(line.rfind("#", 0), 0u) << "only input in a solution: " << line;
            }
        }
        // The script's own time plus a thinking allowance for each pour must still earn three
        // medals.
        EXPECT_LT(paced.clockSeconds + StagePace::kThinkPerPour * a.shortest, s.threshold3);
    }
    if (kind == SortKind::Amounts) {
        // At least one amounts stage must reach the full colour count, and none may go over it.
        EXPECT_EQ(mostColours, kMaxJars - 2);
    }
    EXPECT_LE(mostColours, palette.Size());

    // Every name is translated, and the world's text table is what the tools write of them.
    std::vector<StageName> translated;
    ASSERT_TRUE(LoadStageNames((kRoot / kNamesPath).string(), kind, translated, error)) << error;
    std::string table;
    EXPECT_TRUE(WriteNameTable(stages, translated, table, error)) << error;
    EXPECT_EQ(table, ReadText(kRoot / NameTablePath(kind)));
    // The game reads its records from the table the tools write of the stages.
    std::string records;
    EXPECT_TRUE(RecordTable(stages, palette, records, error)) << error;
    EXPECT_EQ(records, ReadText(kRoot / RecordTablePath(kind)));
}

// The generator names each run after its kind, so a failure shows which folder it came from.
INSTANTIATE_TEST_SUITE_P(BothKinds, SortContent, testing::Values(SortKind::Amounts, SortKind::Units),
                         [](const auto& info) { return std::string(KindName(info.param)); });

}  // namespace
}  // namespace jiffy::sortlevels
