// Records the input scripts of the board stages' solutions, one a stage (NNN.txt), from the stage files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "BoardStage.h"
#include "SolutionScript.h"
#include "StagePlan.h"

namespace fs = std::filesystem;
using namespace jiffy::board;

int main(int argc, char** argv) {
    CLI::App app{"Records the input scripts of the board stages' solutions"};
    std::string stages, out;
    app.add_option("--stages", stages, "folder of the stage files")->required();
    app.add_option("--out", out, "folder of the scripts")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        fs::create_directories(out);
        const TimingModel timing;
        for (int id = 1; id <= kBoardStageCount; ++id) {
            const fs::path file = fs::path(stages) / fmt::format("{:03}.json", id);
            std::ifstream in(file);
            if (!in) throw std::runtime_error("cannot read " + file.string());
            std::stringstream text;
            text << in.rdbuf();
            const BoardStage stage = ReadStageJson(text.str(), file.string());
            std::ofstream script(fs::path(out) / fmt::format("{:03}.txt", id), std::ios::binary);
            script << SolutionScript(stage.layout, stage.solution, timing);
            if (!script) throw std::runtime_error("cannot write the script of stage " + std::to_string(id));
        }
        std::cout << fmt::format("{} board scripts in {}\n", kBoardStageCount, out);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
