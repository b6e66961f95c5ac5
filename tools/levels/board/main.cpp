// Remakes the board world's stages, their English names and their summary table.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "StageMaker.h"

namespace fs = std::filesystem;
using namespace jiffy::board;

namespace {

std::vector<std::string> ReadNames(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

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
    app.add_option("--names", names, "English working names, one a line")->required();
    app.add_option("--out", out, "folder of the stage files")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        const std::vector<std::string> english = ReadNames(names);
        if (english.size() != kBoardStageCount)
            throw std::runtime_error(fmt::format("{} names for {} stages", english.size(), kBoardStageCount));
        const MakerOptions options;
        const std::vector<MadeStage> stages = MakeBoardStages(options);
        fs::create_directories(out);
        nlohmann::ordered_json nameTable;
        for (size_t i = 0; i < stages.size(); ++i) {
            const BoardStage& stage = stages[i].stage;
            Write(fs::path(out) / fmt::format("{:03}.json", stage.id), WriteStageJson(stage));
            nameTable[stage.nameKey] = english[i];
        }
        Write(fs::path(out) / "names.en.json", nameTable.dump(2) + "\n");
        Write(fs::path(out) / "SUMMARY.md", SummaryPage(stages, english, options.timing));
        std::cout << fmt::format("{} board stages in {}\n", stages.size(), out);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
