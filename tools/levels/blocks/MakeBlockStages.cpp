// Remakes the block world's stages, their names' text table, their summary table and their recorded
// solutions from the teaching rooms, the rooms the world has and the pool:
//     make-block-stages [--root DIR] [--pool FILE ...] [--names FILE] [--text FILE]
// and deals rooms into a pool file:
//     make-block-stages deal --out FILE [--seed N] [--rooms N] [--seconds S] [--climb N] [...]
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "RoomPool.h"
#include "StageBook.h"
#include "StageNames.h"

using namespace jiffy::blocklevels;
namespace fs = std::filesystem;

namespace {

// The name list must have exactly this many entries; stage ids run from 1 to this number.
constexpr size_t kStageCount = 50;

// Creates missing folders first. Binary mode keeps the line ends as they are in the text on every
// platform.
bool Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Success is judged by the input stream, not by the string stream: an empty file yields true with
// empty text, a file that does not open yields false.
bool Read(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in);
}

// Joins the rule's name with the room's features. The naming step in main compares these strings
// to find a freed name from a similar room.
std::string Kind(const Room& room) {
    return std::string(RuleName(room.rule)) + (room.hazard ? "+hazard" : "") +
           (room.HasGate() ? "+gate" : "");
}

// The stages the world has now, by shape: their names go with their rooms wherever the rooms are kept.
struct Current {
    Room room;
    StageName name;
};

// Appends to pool, so several files can be read into one list. The first bad line ends the
// reading, and rooms read before it remain in pool.
bool ReadPool(const fs::path& path, std::vector<PoolRoom>& pool, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::string line;
    // Blank lines are skipped but still counted, so the number in the message matches the line in
    // the file.
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty()) continue;
        PoolRoom p;
        if (!RoomPool::ReadLine(line, p, error)) {
            error = fmt::format("{}:{}: {}", path.string(), n, error);
            return false;
        }
        pool.push_back(std::move(p));
    }
    return true;
}

}  // namespace

// With the deal subcommand it only fills a pool file. Otherwise it reads names, lessons, current
// stages and pools, picks and orders the rooms, gives out the names, and writes at the very end.
// Any failed check before that returns 1 with the existing stages untouched, and the stage files
// have to be read before the writing loop replaces them.
int main(int argc, char** argv) {
    CLI::App app{"Remakes the block world's stages"};
    std::string root = ".";
    app.add_option("--root", root, "the repository's top folder");
    std::string namesPath = "tools/levels/blocks/names.json";
    std::string textPath = "content/text/stages_blocks.json";
    std::vector<std::string> poolFiles{"tools/levels/blocks/pool.jsonl"};
    app.add_option("--pool", poolFiles, "pool files of dealt rooms, under the root");
    app.add_option("--names", namesPath,
                   "the stages' names in four languages, in stage order, under the root");
    app.add_option("--text", textPath, "the text table file of the names, under the root");
    auto* deal = app.add_subcommand("deal", "deals sound rooms into a pool file, one a line");
    uint64_t dealSeed = 1;
    int dealRooms = 400;
    double dealSeconds = 300;
    std::string dealOut;
    int dealClimb = 120;
    deal->add_option("--climb", dealClimb, "changes tried on each dealt room");
    deal->add_option("--seed", dealSeed, "the seed of this pool");
    deal->add_option("--rooms", dealRooms, "sound rooms to keep");
    deal->add_option("--seconds", dealSeconds, "stop dealing after this long");
    deal->add_option("--out", dealOut, "the pool file")->required();
    RoomPool::Mix mix;
    deal->add_option("--fewest-blocks", mix.fewestBlocks, "blocks in a room, at least");
    deal->add_option("--most-blocks", mix.mostBlocks, "blocks in a room, at most");
    deal->add_option("--hazard-percent", mix.hazardPercent, "rooms planned with a hazard");
    deal->add_option("--gate-percent", mix.gatePercent, "rooms planned with a gate");
    // This macro returns from main by itself on a bad option or on --help.
    CLI11_PARSE(app, argc, argv);
    if (deal->parsed()) {
        // The path is used as given, not joined to the root, and an existing file is emptied.
        std::ofstream out(dealOut, std::ios::binary);
        const int kept =
            RoomPool::Deal(dealSeed, mix, dealRooms, dealSeconds, dealClimb, [&](const Candidate& c) {
                out << RoomPool::Line(c) << "\n";
                // Flushed room by room, so a run that is stopped early keeps the rooms it has
                // found.
                out.flush();
            });
        std::cerr << fmt::format("{} rooms\n", kept);
        // A failed write leaves the stream in a failed state, so testing it once at the end covers
        // all the rooms.
        return out ? 0 : 1;
    }
    const fs::path top(root);
    std::string namesText;
    std::vector<StageName> names;
    std::string error;
    // A failed Read leaves error empty, which is how the message below tells an unreadable file
    // from bad contents.
    if (!Read(top / namesPath, namesText) || !ReadStageNames(namesText, names, error)) {
        std::cerr << namesPath << ": " << (error.empty() ? "cannot be read" : error) << "\n";
        return 1;
    }
    if (names.size() != kStageCount) {
        std::cerr << fmt::format("{}: {} names for {} stages\n", namesPath, names.size(), kStageCount);
        return 1;
    }
    std::ifstream in(top / "tools/levels/blocks/lessons.json");
    // Parsing without exceptions: a missing file, like broken JSON, comes back as a discarded
    // value.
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
    // The rooms the world has now, and the pools dealt for it.
    std::vector<PoolRoom> pool;
    // Maps a room's shape to its present name, so that the name can follow the room to another
    // stage number.
    std::map<std::string, StageName> currentNames;
    for (size_t id = 1; id <= names.size(); ++id) {
        std::ifstream stageIn(top / fmt::format("content/stages/blocks/{:03}.json", id));
        const auto j = nlohmann::json::parse(stageIn, nullptr, false);
        StageRecord s;
        // A stage file that is missing or unreadable is no error; the world may hold fewer stages
        // than names.
        if (j.is_discarded() || !ReadStage(j, s, error)) continue;
        const std::string shape = StageChooser::Shape(s.room);
        // Recorded before the checks below, so even a room that is not offered to the pool has its
        // name known.
        currentNames[shape] = names[id - 1];
        // Teaching rooms come from lessons.json and must not compete with the dealt ones.
        if (!s.lesson.empty()) continue;
        Candidate c;
        // Judge returns the reason for refusing a room, empty when it is sound. A current room
        // that fails is quietly left out here, while a picked one that fails further down stops
        // the run.
        if (!StageChooser::Judge(s.room, c).empty()) continue;
        PoolRoom p;
        p.room = s.room;
        // The figures come from the fresh analysis rather than from the stage file, so they follow
        // the present rules.
        p.pushes = c.analysis.shortest;
        p.deadEnds = c.analysis.deadEnds;
        p.losingShare = c.analysis.LosingShare();
        p.difficulty = c.difficulty;
        p.shape = shape;
        p.current = true;
        pool.push_back(std::move(p));
    }
    for (const std::string& file : poolFiles)
        if (!ReadPool(top / file, pool, error)) {
            std::cerr << error << "\n";
            return 1;
        }
    std::set<std::string> taken;
    for (const Candidate& c : lessons) taken.insert(StageChooser::Shape(c.room));
    // The teaching stages take the first places; with 8 lessons, 42 rooms are left to pick.
    const size_t dealt = names.size() - lessons.size();
    const std::vector<size_t> picks = RoomPool::ChooseAlongCurve(pool, dealt, taken);
    if (picks.size() != dealt) {
        std::cerr << fmt::format("the pools hold {} sound rooms for {} stages\n", picks.size(), dealt);
        return 1;
    }
    std::vector<Candidate> chosen = lessons;
    std::vector<Candidate> rest;
    for (size_t k : picks) {
        Candidate c;
        // A pool entry carries figures, but a stage needs a full Candidate with its play, so each
        // pick is judged again.
        const std::string why = StageChooser::Judge(pool[k].room, c);
        if (!why.empty()) {
            std::cerr << "a pool room no longer judges sound: " << why << "\n";
            return 1;
        }
        rest.push_back(std::move(c));
    }
    // Sorts the dealt rooms alone, easiest first; the lessons stay in front in their own order,
    // which the name lists rely on.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Candidate& a, const Candidate& b) { return a.difficulty < b.difficulty; });
    chosen.insert(chosen.end(), rest.begin(), rest.end());
    // Names: a kept room keeps its name; a new room takes a name freed by a dropped room of its kind, or
    // failing that any freed name.
    std::vector<StageName> freed;
    // Runs parallel to freed, as does freedBlocks; the three must be erased at the same index.
    std::vector<std::string> freedKinds;
    std::vector<int> freedBlocks;
    std::set<std::string> keptShapes;
    for (const Candidate& c : chosen) keptShapes.insert(StageChooser::Shape(c.room));
    // Starts after the lessons, whose names are fixed by position.
    for (size_t id = lessons.size() + 1; id <= names.size(); ++id) {
        std::ifstream stageIn(top / fmt::format("content/stages/blocks/{:03}.json", id));
        const auto j = nlohmann::json::parse(stageIn, nullptr, false);
        StageRecord s;
        const bool read = !j.is_discarded() && ReadStage(j, s, error);
        if (read && keptShapes.count(StageChooser::Shape(s.room))) continue;
        // An unreadable stage frees its name too, with an empty kind and 0 blocks.
        freed.push_back(names[id - 1]);
        freedKinds.push_back(read ? Kind(s.room) : std::string());
        freedBlocks.push_back(read ? static_cast<int>(s.room.blocks.size()) : 0);
    }
    // newNames is filled in the order of chosen, so the index of a name is that of its stage.
    std::vector<StageName> newNames(names.begin(), names.begin() + static_cast<long>(lessons.size()));
    for (size_t i = lessons.size(); i < chosen.size(); ++i) {
        const std::string shape = StageChooser::Shape(chosen[i].room);
        if (const auto it = currentNames.find(shape); it != currentNames.end()) {
            newNames.push_back(it->second);
            continue;
        }
        // The freed name of the same kind of room with the nearest number of blocks.
        size_t pick = 0;
        int bestMiss = 0;
        for (size_t f = 0; f < freed.size(); ++f) {
            // Another kind costs 100, more than any usual difference in blocks. For a room of 8
            // blocks, a name from the same kind with 5 scores 3 and beats one from another kind
            // with 8, which scores 100. Ties go to the earlier name.
            const int miss = (freedKinds[f] == Kind(chosen[i].room) ? 0 : 100) +
                             std::abs(freedBlocks[f] - static_cast<int>(chosen[i].room.blocks.size()));
            if (f == 0 || miss < bestMiss) {
                pick = f;
                bestMiss = miss;
            }
        }
        // With no freed names the loop leaves pick at 0, which would be no valid index, so this
        // check must precede its use.
        if (freed.empty()) {
            std::cerr << "no name left for stage " << i + 1 << "\n";
            return 1;
        }
        newNames.push_back(freed[pick]);
        // Taken out so that no second room gets the same freed name.
        freed.erase(freed.begin() + static_cast<long>(pick));
        freedKinds.erase(freedKinds.begin() + static_cast<long>(pick));
        freedBlocks.erase(freedBlocks.begin() + static_cast<long>(pick));
    }
    names = newNames;
    const fs::path stageDir = top / "content/stages/blocks";
    const fs::path solutionDir = top / "tests/solutions/blocks";
    std::vector<StageRecord> stages;
    for (size_t i = 0; i < chosen.size(); ++i) {
        // Ids count from 1 while chosen and names count from 0; stage 7 is written as 007.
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
    // The name list goes back in the new stage order, because the next run pairs stage file id
    // with names[id - 1].
    if (!Write(stageDir / "SUMMARY.md", SummaryTable(stages)) ||
        !Write(top / namesPath, WriteNameList(names)) || !Write(top / textPath, WriteNameTable(names))) {
        std::cerr << "cannot write the summary or the names' text table\n";
        return 1;
    }
    return 0;
}
