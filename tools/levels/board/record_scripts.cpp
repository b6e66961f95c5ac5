// Records the input scripts of the board stages' solutions, one a stage (NNN.txt), from the stage files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "BoardSolver.h"
#include "BoardStage.h"
#include "SolutionScript.h"
#include "StagePlan.h"

namespace fs = std::filesystem;
using namespace jiffy::board;

namespace {

// How a line of play is lost.
enum class Loss { Opponent, Subtract, Divide };

// Tells whether the move ended the stage in the given way. A lost fight is known by the action
// taken; the two operator losses are known by the kind of cell the piece stepped on.
bool LostBy(const MoveOutcome& m, Loss loss) {
    if (m.state != PlayState::Failed) return false;
    switch (loss) {
        case Loss::Opponent:
            return m.action == Action::Lose;
        case Loss::Subtract:
            return m.cell.kind == CellKind::Subtract;
        case Loss::Divide:
            return m.cell.kind == CellKind::Divide;
    }
    return false;
}

// The first line of play, in the order of the rows tried, that is lost that way; empty when none is.
bool FindLoss(const BoardLayout& layout, Loss loss, std::vector<int>& rows) {
    // Depth-first search in which `rows` is both the line tried so far and the result. Each call
    // replays that line from the start, then tries every row still open as the next move. On
    // success `rows` is left holding the whole losing line; on failure it is handed back as it
    // came in.
    const Replay replay = ReplayRows(layout, rows);
    if (!replay.valid) return false;
    // A failed line cannot be played on, so it either ends in the wanted loss or is given up. Its
    // last move is the one that lost.
    if (replay.state == PlayState::Failed) return !replay.moves.empty() && LostBy(replay.moves.back(), loss);
    if (replay.state == PlayState::Cleared) return false;
    BoardPosition position(layout);
    // The replay reports only how the line ended, so the position is built again to learn how many
    // rows can be taken next.
    for (int row : rows) position.Take(row);
    for (int row = 0; row < position.RowsLeft(); ++row) {
        rows.push_back(row);
        if (FindLoss(layout, loss, rows)) return true;
        // Takes back the row just tried, so that the next one extends the same line. Without this,
        // rows of dead branches would stay in the result.
        rows.pop_back();
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Records the input scripts of the board stages' solutions"};
    std::string stages, out, failures;
    app.add_option("--stages", stages, "folder of the stage files")->required();
    app.add_option("--out", out, "folder of the scripts")->required();
    app.add_option("--failures", failures, "folder of the scripts that lose a stage, one for each way");
    CLI11_PARSE(app, argc, argv);
    try {
        fs::create_directories(out);
        const TimingModel timing;
        std::vector<BoardStage> all;
        // Every number from 1 to the stage count must have its file; the first one that cannot be
        // read ends the run.
        for (int id = 1; id <= kBoardStageCount; ++id) {
            const fs::path file = fs::path(stages) / fmt::format("{:03}.json", id);
            std::ifstream in(file);
            if (!in) throw std::runtime_error("cannot read " + file.string());
            std::stringstream text;
            text << in.rdbuf();
            const BoardStage stage = ReadStageJson(text.str(), file.string());
            // Kept for the search for losing lines, which begins only after all the solution
            // scripts are written.
            all.push_back(stage);
            std::ofstream script(fs::path(out) / fmt::format("{:03}.txt", id), std::ios::binary);
            script << SolutionScript(stage.layout, stage.solution, timing);
            if (!script) throw std::runtime_error("cannot write the script of stage " + std::to_string(id));
        }
        std::cout << fmt::format("{} board scripts in {}\n", kBoardStageCount, out);
        const std::pair<Loss, const char*> losses[] = {
            {Loss::Opponent, "opponent"}, {Loss::Subtract, "subtract"}, {Loss::Divide, "divide"}};
        // Without the failures folder the span is empty and the loop does not run, so no losing
        // line is searched for.
        for (const auto& [loss, name] :
             failures.empty() ? std::span<const std::pair<Loss, const char*>>{} : std::span(losses)) {
            bool written = false;
            for (const BoardStage& stage : all) {
                // Starts empty for every stage, since a line of play belongs to one board. The
                // stages are tried by rising number, so the script shows the earliest stage that
                // can be lost this way.
                std::vector<int> rows;
                if (!FindLoss(stage.layout, loss, rows)) continue;
                std::ofstream script(fs::path(failures) / fmt::format("board_fail_{}.txt", name),
                                     std::ios::binary);
                // The script opens with a comment line and the command that starts the stage, then
                // plays the losing rows at the same pace as the solutions. Its last two commands
                // are `until failed` and `state`.
                script << fmt::format("# Board stage {} lost to {}.\nstage board {}\n", stage.id,
                                      loss == Loss::Opponent ? "an opponent as strong as the piece"
                                                             : fmt::format("a {} that leaves no power", name),
                                      stage.id)
                       << SolutionScript(stage.layout, rows, timing) << "until failed\nstate\n";
                written = true;
                break;
            }
            // Each of the three ways needs a stage that can be lost by it; a set of stages without
            // one makes the run end with code 1.
            if (!written) throw std::runtime_error(fmt::format("no stage can be lost to {}", name));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
