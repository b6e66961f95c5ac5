// Remakes the board world's stages, their names' text table and their summary table.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "StageMaker.h"
#include "StageNames.h"

namespace fs = std::filesystem;
using namespace jiffy::board;

namespace {

// Binary mode hands the bytes over as they stand, with no line ending translated on any platform.
// A file that cannot be opened throws, which main turns into a message and exit code 1.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces a file that is already there. The folder must exist, so main creates the output folder
// before the first stage is written.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes the board stages"};
    std::string names;
    std::string out;
    std::string text;
    app.add_option("--names", names, "the stages' names in four languages, in stage order")->required();
    app.add_option("--out", out, "folder of the stage files")->required();
    app.add_option("--text", text, "the text table file of the names")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        const std::vector<StageName> named = ReadStageNames(ReadFile(names), names);
        // Names and stages are paired by position alone further down, so a list of another length
        // is refused here, before the stages are made and before anything is written.
        if (named.size() != kBoardStageCount)
            throw std::runtime_error(fmt::format("{} names for {} stages", named.size(), kBoardStageCount));
        const MakerOptions options;
        const std::vector<MadeStage> stages = MakeBoardStages(options);
        fs::create_directories(out);
        std::vector<BoardStage> records;
        std::vector<std::string> english;
        for (size_t i = 0; i < stages.size(); ++i) {
            const BoardStage& stage = stages[i].stage;
            // The number is padded to three digits, so stage 7 becomes 007.json; the script
            // recorder looks the stages up under the same names.
            Write(fs::path(out) / fmt::format("{:03}.json", stage.id), WriteStageJson(stage));
            records.push_back(stage);
            // Stage i takes name i: the English names go to the summary, while the text table gets
            // the full list of names beside the records.
            english.push_back(named[i].en);
        }
        Write(text, WriteNameTable(records, named));
        // The summary gets the timing of the very options the stages were made with, so both rest
        // on one model.
        Write(fs::path(out) / "SUMMARY.md", SummaryPage(stages, english, options.timing));
        std::cout << fmt::format("{} board stages in {}\n", stages.size(), out);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
