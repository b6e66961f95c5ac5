// Remakes the stages of both sorting puzzles, their names' text tables, their summary tables and their
// recorded solutions, the same every time: make-sort-stages [--root DIR] [--kind amounts|units]
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <queue>

#include "Palette.h"
#include "SortPlans.h"
#include "StageBook.h"
#include "StageNames.h"
#include "StagePace.h"

using namespace jiffy::sortlevels;
namespace fs = std::filesystem;

namespace {

// Creates the folders on the way to the file, so callers can name a path in a folder that does not
// exist yet. Failure comes back as false, and the callers pass it on as their own failure.
bool Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The fewest pours from `start` to a position with no pour left that is not solved; empty when none.
std::vector<Pour> PathToStuck(SortKind kind, const SortBoard& start) {
    using Cells = std::vector<std::vector<int>>;
    // For every position reached: the position before it and the pour that led here. Its keys also
    // serve as the set of positions already seen, which keeps the search from going round in
    // circles.
    std::map<Cells, std::pair<Cells, Pour>> from;
    std::queue<SortBoard> open;
    // The start has no position before it. The empty entry marks it as seen, and the walk back
    // stops there without reading it.
    from[start.Columns()] = {};
    open.push(start);
    while (!open.empty()) {
        // The queue gives out positions in order of their distance from the start, so the first
        // stuck one found is reached with the fewest pours.
        const SortBoard b = open.front();
        open.pop();
        if (!b.HasMove(kind) && !b.IsSolved()) {
            std::vector<Pour> path;
            // Walks from the stuck position back to the start. Each pour goes in at the front,
            // which leaves the path in playing order. A start that is itself stuck gives an empty
            // path, the same answer as for no stuck position at all.
            for (Cells at = b.Columns(); at != start.Columns(); at = from[at].first)
                path.insert(path.begin(), from[at].second);
            return path;
        }
        // A solved board ends the stage, so no path to a loss may lead through it.
        if (b.IsSolved()) continue;
        for (const Pour& p : b.Moves(kind)) {
            const SortBoard next = b.Poured(p.from, p.to);
            // Emplace does nothing for a position already known: the first and shortest way to it
            // stays, and it is queued once.
            if (from.emplace(next.Columns(), std::make_pair(b.Columns(), p)).second) open.push(next);
        }
    }
    return {};
}

// A script that loses the first stage of the kind that can be lost, by pouring until no pour is left.
bool WriteFailScript(SortKind kind, const std::vector<SortStage>& stages, const Palette& palette,
                     const fs::path& root) {
    // Stages are tried in order. One whose colours or columns cannot be turned into a board is
    // passed over, as is one with no path to a loss.
    for (const SortStage& s : stages) {
        std::vector<std::vector<int>> columns;
        std::string error;
        SortBoard start;
        if (!ToColumns(s, palette, columns, error) || !SortBoard::FromColumns(columns, start, error))
            continue;
        const std::vector<Pour> path = PathToStuck(kind, start);
        if (path.empty()) continue;
        // Paced the same way as the recorded solutions, so the losing pours come at a speed the
        // game is played at there.
        const PacedSolution paced = StagePace::Play(kind, start, path);
        const std::string script = fmt::format(
            "# {} stage {} lost: after {} no pour fits anywhere.\nstage {} {}\n{}until failed\nstate\n",
            KindName(kind), s.id,
            path.size() == 1 ? std::string("one pour") : fmt::format("{} pours", path.size()), KindName(kind),
            s.id, paced.script);
        return Write(root / "tests" / "scripts" / fmt::format("{}_fail_stuck.txt", KindName(kind)), script);
    }
    std::cerr << KindName(kind) << ": no stage can be lost\n";
    return false;
}

// Makes everything for one kind and returns 0, or 1 after the first failure. The palette, the
// lessons, the names and the choice of stages all come first, so faulty input ends the run before
// anything on disk is removed or written.
int MakeKind(SortKind kind, const fs::path& root) {
    Palette palette;
    std::string error;
    if (!Palette::Load((root / kPalettePath).string(), palette, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::vector<Lesson> lessons;
    if (!LoadLessons((root / kLessonsPath).string(), kind, lessons, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::vector<std::vector<std::vector<int>>> lessonColumns;
    for (const Lesson& l : lessons) {
        // ToColumns works on a stage, so the lesson's containers are wrapped in one that is
        // otherwise left at its defaults.
        SortStage s;
        s.containers = l.containers;
        std::vector<std::vector<int>> columns;
        if (!ToColumns(s, palette, columns, error)) {
            std::cerr << "lesson \"" << l.name << "\": " << error << "\n";
            return 1;
        }
        lessonColumns.push_back(columns);
    }
    std::vector<StageName> translated;
    if (!LoadStageNames((root / kNamesPath).string(), kind, translated, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    const ChooserPlan plan = PlanFor(kind);
    auto chosen = ChooseStages(plan, lessonColumns, error);
    // An empty choice is the sign of failure; the reason is then in `error`.
    if (chosen.empty()) {
        std::cerr << KindName(kind) << ": " << error << "\n";
        return 1;
    }
    const fs::path stageDir = root / "content" / "stages" / std::string(KindName(kind));
    const fs::path solutionDir = root / "tests" / "solutions" / std::string(KindName(kind));
    for (const fs::path& dir : {stageDir, solutionDir})
        if (fs::exists(dir))
            for (const auto& f : fs::directory_iterator(dir))
                if (f.path().filename().string().size() == 8 &&
                    f.path().stem().string().find_first_not_of("0123456789") == std::string::npos)
                    fs::remove(f.path());
    std::vector<SortStage> stages;
    std::vector<std::string> names;
    names.reserve(std::max(lessons.size(), chosen.size()));
    // All the lesson names go in before the first stage is made, and the name of each further
    // stage is added as it comes. Every call of MakeStage thus gets the lessons' names and those
    // of the stages made before it.
    for (const Lesson& l : lessons) names.push_back(l.name);
    for (size_t i = 0; i < chosen.size(); ++i) {
        // The lessons take the first numbers: with five of them, stages 1 to 5 each get their
        // lesson, and stage 6, at index 5, gets null and brings its own name.
        const Lesson* lesson = i < lessons.size() ? &lessons[i] : nullptr;
        SortStage s = MakeStage(kind, static_cast<int>(i) + 1, chosen[i], palette, lesson, names);
        if (!lesson) names.push_back(s.name);
        if (!Write(stageDir / StageFileName(s.id), WriteStage(s))) return 1;
        SortBoard start;
        SortBoard::FromColumns(chosen[i].columns, start, error);
        // Plays the stage's own solution from its starting board; the resulting script is what is
        // recorded under the stage's number.
        PacedSolution paced = StagePace::Play(kind, start, s.solution);
        if (!Write(solutionDir / fmt::format("{:03}.txt", s.id), paced.script)) return 1;
        // The finished list feeds the summary, the record table, the losing script and the name
        // table, so these follow only after the loop.
        stages.push_back(s);
    }
    if (!Write(stageDir / "SUMMARY.md", SummaryTable(stages))) return 1;
    std::string records;
    if (!RecordTable(stages, palette, records, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    if (!Write(root / RecordTablePath(kind), records)) return 1;
    // Sorting by units cannot be lost; sorting by amounts is lost when no pour is left.
    if (kind == SortKind::Amounts && !WriteFailScript(kind, stages, palette, root)) return 1;
    std::string table;
    const bool named = WriteNameTable(stages, translated, table, error);
    // The table is written before the result is looked at. When the names do not fit the stages,
    // the file therefore still holds what was put together, and the run then ends with 1.
    if (!Write(root / NameTablePath(kind), table)) return 1;
    if (!named) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << KindName(kind) << ": " << stages.size() << " stages written\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Remakes the stages of both sorting puzzles"};
    // The source folder set at build time is used unless --root names another.
    std::string root = JIFFY_SOURCE_DIR;
    std::string kindName;
    app.add_option("--root", root, "the repository to write into");
    app.add_option("--kind", kindName, "amounts or units; both when left out");
    CLI11_PARSE(app, argc, argv);
    for (SortKind kind : {SortKind::Amounts, SortKind::Units}) {
        if (!kindName.empty() && kindName != KindName(kind)) continue;
        // The first kind that fails ends the run with its code, so units are not made after
        // amounts has failed.
        if (int rc = MakeKind(kind, root)) return rc;
    }
    return 0;
}
