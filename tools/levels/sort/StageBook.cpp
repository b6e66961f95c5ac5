#include "StageBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "StageNames.h"
#include "StagePace.h"

namespace jiffy::sortlevels {

bool LoadLessons(const std::string& path, SortKind kind, std::vector<Lesson>& lessons, std::string& error) {
    lessons.clear();
    std::ifstream in(path);
    auto j = nlohmann::json::parse(in, nullptr, false);
    const std::string key(KindName(kind));
    if (j.is_discarded() || !j.is_object() || !j.contains(key) || !j[key].is_array()) {
        error = path + ": expected an object with a \"" + key + "\" list";
        return false;
    }
    for (const auto& l : j[key]) {
        if (!l.is_object() || !l.contains("name") || !l.contains("lesson") || !l.contains("containers")) {
            error = path + ": a teaching stage needs name, lesson and containers";
            return false;
        }
        lessons.push_back(
            {l["name"], l["lesson"], l["containers"].get<std::vector<std::vector<std::string>>>()});
    }
    return true;
}

std::string GeneratedName(SortKind kind, int id, const std::vector<std::string>& taken) {
    static const std::vector<std::string> amountsFirst = {"Brushed", "Lacquered", "Glossy",   "Dappled",
                                                          "Painted", "Varnished", "Speckled", "Enamel",
                                                          "Gilded",  "Tinted",    "Polished", "Mottled"};
    static const std::vector<std::string> amountsSecond = {"Jars",  "Pots",    "Tins",    "Splash",  "Drips",
                                                           "Shelf", "Buckets", "Palette", "Stripes", "Swirl"};
    static const std::vector<std::string> unitsFirst = {"Stacked", "Wooden", "Painted", "Tall",
                                                        "Tidy",    "Nimble", "Busy",    "Patient"};
    static const std::vector<std::string> unitsSecond = {"Blocks", "Towers", "Columns", "Crates", "Beads"};
    const auto& first = kind == SortKind::Amounts ? amountsFirst : unitsFirst;
    const auto& second = kind == SortKind::Amounts ? amountsSecond : unitsSecond;
    // Every pairing once, in a fixed shuffled order, so that neighbouring stages seldom share a word.
    std::vector<std::string> names;
    for (const auto& f : first)
        for (const auto& s : second) names.push_back(f + " " + s);
    SeededRandom random(kind == SortKind::Amounts ? 17 : 23);
    random.Shuffle(names);
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        const std::string& name = names[(id + k) % names.size()];
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) return name;
    }
    return fmt::format("{} {}", first[0], id);
}

int PointsReward(SortKind kind, int id) {
    return kind == SortKind::Amounts ? 100 + 10 * (id - 1) : 200 + 40 * (id - 1);
}

int BonusReward(SortKind kind, int id) {
    return kind == SortKind::Amounts && id % 10 == 0 ? 2 : 1;
}

int RequiredProgress(SortKind kind, int id) {
    // Units stages are reached through the runs, not by progress; the world of amounts opens as about
    // two thirds of its earlier stages have been cleared once (other worlds add to the same total).
    if (kind == SortKind::Units || id <= 3) return 0;
    int total = 0;
    for (int i = 1; i < id; ++i) total += BonusReward(kind, i);
    return total * 2 / 3;
}

SortStage MakeStage(SortKind kind, int id, const Candidate& puzzle, const Palette& palette,
                    const Lesson* lesson, const std::vector<std::string>& taken) {
    SortStage s;
    s.kind = kind;
    s.id = id;
    s.name = lesson ? lesson->name : GeneratedName(kind, id, taken);
    s.nameKey = NameKey(kind, id);
    s.icon = fmt::format("{}-{}", kind == SortKind::Amounts ? "jars" : "columns", puzzle.columns.size());
    if (lesson) s.lesson = lesson->lesson;
    s.pointsReward = PointsReward(kind, id);
    s.bonusReward = BonusReward(kind, id);
    s.requiredProgress = RequiredProgress(kind, id);
    if (lesson) {
        s.containers = lesson->containers;
    } else {
        // Dealt colours 1..n become palette colours spread in lightness, in order of first sight.
        SortBoard board;
        std::string error;
        SortBoard::FromColumns(puzzle.columns, board, error);
        std::vector<int> spread = palette.Spread(board.ColourCount());
        std::map<int, int> rename;
        for (const auto& c : puzzle.columns)
            for (int v : c)
                if (!rename.count(v)) rename[v] = spread[rename.size()];
        std::vector<std::vector<int>> renamed = puzzle.columns;
        for (auto& c : renamed)
            for (int& v : c) v = rename[v];
        s.containers = ToNames(renamed, palette);
    }
    s.solution = puzzle.solution;
    SortBoard start;
    std::string error;
    SortBoard::FromColumns(puzzle.columns, start, error);
    PacedSolution paced = StagePace::Play(kind, start, puzzle.solution);
    MedalThresholds t = StagePace::Thresholds(paced.clockSeconds, static_cast<int>(puzzle.solution.size()));
    s.threshold3 = t.three;
    s.threshold2 = t.two;
    s.threshold1 = t.one;
    s.measured = {puzzle.analysis.shortest,      puzzle.analysis.states, puzzle.analysis.deadEnds,
                  puzzle.analysis.LosingShare(), puzzle.difficulty,      paced.clockSeconds};
    return s;
}

std::string SummaryTable(const std::vector<SortStage>& stages) {
    std::string out;
    if (stages.empty()) return out;
    const bool amounts = stages[0].kind == SortKind::Amounts;
    out += fmt::format("# Sorting by {}: {} stages\n\n", amounts ? "amounts" : "units", stages.size());
    out +=
        "Remade by `make-sort-stages`; do not edit by hand. Difficulty: fewest pours, plus twice the "
        "colours,\n"
        "plus 60 times the share of pours that lose, plus log2(1 + dead ends). Times in seconds.\n\n";
    out +=
        "| # | name | containers | colours | pours | positions | dead ends | losing | difficulty | played | "
        "3 / 2 / 1 medals | needs | teaches |\n";
    out += "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& s : stages) {
        std::vector<std::string> colours;
        for (const auto& c : s.containers)
            for (const auto& v : c)
                if (std::find(colours.begin(), colours.end(), v) == colours.end()) colours.push_back(v);
        out += fmt::format(
            "| {} | {} | {} | {} | {} | {} | {} | {:.1f}% | {:.1f} | {:.1f} | {} / {} / {} | {} | {} |\n",
            s.id, s.name, s.containers.size(), colours.size(), s.measured.shortest, s.measured.states,
            s.measured.deadEnds, 100.0 * s.measured.losingShare, s.measured.difficulty,
            s.measured.paceSeconds, s.threshold3, s.threshold2, s.threshold1, s.requiredProgress, s.lesson);
    }
    return out;
}

bool RecordTable(const std::vector<SortStage>& stages, const Palette& palette, std::string& out,
                 std::string& error) {
    out = "{\n  \"entries\": [\n";
    for (size_t i = 0; i < stages.size(); ++i) {
        const SortStage& s = stages[i];
        std::vector<std::vector<int>> columns;
        if (!ToColumns(s, palette, columns, error)) return false;
        std::string containers;
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string values;
            for (size_t k = 0; k < columns[c].size(); ++k)
                values += fmt::format("{}{}", k ? ", " : "", columns[c][k]);
            containers += fmt::format("{}{{\"colours\": [{}]}}", c ? ", " : "", values);
        }
        out += fmt::format(
            "    {{\"id\": {}, \"pointsReward\": {}, \"bonusReward\": {}, \"requiredProgress\": {}, "
            "\"threshold1\": {}, \"threshold2\": {}, \"threshold3\": {},\n"
            "     \"containers\": [{}]}}{}\n",
            s.id, s.pointsReward, s.bonusReward, s.requiredProgress, s.threshold1, s.threshold2, s.threshold3,
            containers, i + 1 < stages.size() ? "," : "");
    }
    out += "  ]\n}\n";
    return true;
}

std::string RecordTablePath(SortKind kind) {
    return fmt::format("content/tables/{}_stages.json", KindName(kind));
}

}  // namespace jiffy::sortlevels
