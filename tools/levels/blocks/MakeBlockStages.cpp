// Remakes the block world's stages, their names' text table, their summary table and their recorded
// solutions, the same every time: make-block-stages [--root DIR] [--seed N] [--names FILE] [--text FILE]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "StageBook.h"
#include "StageNames.h"

using namespace jiffy::blocklevels;
namespace fs = std::filesystem;

namespace {

constexpr int kStageCount = 50;

bool Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool Read(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in);
}

// One slot per dealt stage, from four blocks to nineteen; the rooms grow with them, and the push rules, the
// hazard, the gate and the benches come round in turn so that every stretch of the world mixes them.
std::vector<Slot> Slots(int count) {
    std::vector<Slot> slots;
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        Slot s;
        RoomPlan& p = s.plan;
        p.blocks = 4 + static_cast<int>(t * 15.0 + 0.5);
        p.cols = 7 + static_cast<int>(t * 3.0 + 0.5);
        p.rows = 6 + static_cast<int>(t * 3.0 + 0.5);
        p.exits = 3 + i % 3 + static_cast<int>(t * 3.0);
        p.posts = 1 + i % 2 + static_cast<int>(t * 3.0);
        p.benches = i % 3 == 1 ? 1 + static_cast<int>(t * 2.0) : 0;
        p.hazard = i % 3 == 2;
        p.gate = i % 4 == 1;
        p.rule = i % 5 == 3 ? PushRule::ForwardOnly : i % 7 == 5 ? PushRule::BackwardOnly : PushRule::Both;
        p.stripedPercent = 25;
        p.dottedPercent = 25;
        s.tries = 80;
        s.keep = 3;
        slots.push_back(s);
    }
    return slots;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Remakes the block world's stages"};
    std::string root = ".";
    uint64_t seed = 20260301;
    app.add_option("--root", root, "the repository's top folder");
    std::string namesPath = "tools/levels/blocks/names.json";
    std::string textPath = "content/text/stages_blocks.json";
    app.add_option("--seed", seed, "the seed of the dealt rooms");
    app.add_option("--names", namesPath,
                   "the stages' names in four languages, in stage order, under the root");
    app.add_option("--text", textPath, "the text table file of the names, under the root");
    CLI11_PARSE(app, argc, argv);
    const fs::path top(root);
    std::string namesText;
    std::vector<StageName> names;
    std::string error;
    if (!Read(top / namesPath, namesText) || !ReadStageNames(namesText, names, error)) {
        std::cerr << namesPath << ": " << (error.empty() ? "cannot be read" : error) << "\n";
        return 1;
    }
    if (names.size() != kStageCount) {
        std::cerr << fmt::format("{}: {} names for {} stages\n", namesPath, names.size(), kStageCount);
        return 1;
    }
    std::ifstream in(top / "tools/levels/blocks/lessons.json");
    const auto lessonsJson = nlohmann::json::parse(in, nullptr, false);
    std::vector<Candidate> lessons;
    if (lessonsJson.is_discarded() || !ReadLessons(lessonsJson, lessons, error)) {
        std::cerr << "lessons.json: " << (error.empty() ? "not JSON" : error) << "\n";
        return 1;
    }
    for (size_t i = 0; i < lessons.size() && i < names.size(); ++i) {
        // A teaching stage keeps the name its lesson is written under, so the two lists cannot drift.
        if (names[i].en != lessons[i].name) {
            std::cerr << fmt::format("{}: stage {} is \"{}\", its lesson is \"{}\"\n", namesPath, i + 1,
                                     names[i].en, lessons[i].name);
            return 1;
        }
    }
    const auto chosen = StageChooser::Choose(
        lessons, Slots(kStageCount - static_cast<int>(lessons.size())), seed, error,
        [](size_t slot, const Candidate& c) {
            std::cerr << fmt::format("slot {:2}: {} blocks, {} pushes, {} positions\n", slot + 1,
                                     c.room.blocks.size(), c.analysis.shortest, c.analysis.positions);
        });
    if (chosen.size() != names.size()) {
        std::cerr << error << "\n";
        return 1;
    }
    const fs::path stageDir = top / "content/stages/blocks";
    const fs::path solutionDir = top / "tests/solutions/blocks";
    std::vector<StageRecord> stages;
    for (size_t i = 0; i < chosen.size(); ++i) {
        StageRecord s = MakeStage(static_cast<int>(i + 1), chosen[i], names[i].en);
        const std::string file = fmt::format("{:03}", s.id);
        if (!Write(stageDir / (file + ".json"), StageFileText(s)) ||
            !Write(solutionDir / (file + ".txt"),
                   fmt::format("# {} {}: {} pushes\n", s.id, s.name, s.pushes) + chosen[i].play.script)) {
            std::cerr << "cannot write stage " << s.id << "\n";
            return 1;
        }
        stages.push_back(s);
        std::cout << fmt::format("{:3} {:24} blocks {:2} pushes {:3} positions {:8} difficulty {:6.1f}\n",
                                 s.id, s.name, s.room.blocks.size(), s.pushes, s.positions, s.difficulty);
    }
    if (!Write(stageDir / "SUMMARY.md", SummaryTable(stages)) ||
        !Write(top / textPath, WriteNameTable(names))) {
        std::cerr << "cannot write the summary or the names' text table\n";
        return 1;
    }
    return 0;
}
