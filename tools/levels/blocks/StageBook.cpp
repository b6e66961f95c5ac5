#include "StageBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "StageNames.h"

namespace jiffy::blocklevels {

int PointsReward(int id) {
    return 120 + 10 * (id - 1);
}
int BonusReward(int id) {
    return id % 10 == 0 ? 2 : 1;
}

int RequiredProgress(int id) {
    // The first stages are open at once; later ones as about two thirds of the earlier ones are cleared.
    if (id <= 3) return 0;
    int total = 0;
    for (int i = 1; i < id; ++i) total += BonusReward(i);
    return total * 2 / 3;
}

StageRecord MakeStage(int id, const Candidate& c, const std::string& name) {
    StageRecord s;
    s.id = id;
    s.name = name;
    s.nameKey = NameKey(id);
    s.icon = fmt::format("blocks-{}", std::min<size_t>(c.room.blocks.size(), 20));
    s.lesson = c.lesson;
    s.pointsReward = PointsReward(id);
    s.bonusReward = BonusReward(id);
    s.requiredProgress = RequiredProgress(id);
    s.room = c.room;
    s.solution = c.analysis.solution;
    s.thresholds = StagePace::Thresholds(c.play.clockSeconds, c.analysis.shortest);
    s.noBackward = c.analysis.clearsForwardOnly;
    s.noForward = c.analysis.clearsBackwardOnly;
    s.plainRun = c.analysis.longestRun[static_cast<size_t>(Identity::Plain)];
    s.stripedRun = c.analysis.longestRun[static_cast<size_t>(Identity::Striped)];
    s.dottedRun = c.analysis.longestRun[static_cast<size_t>(Identity::Dotted)];
    s.pushes = c.analysis.shortest;
    s.switches = c.analysis.switches;
    s.positions = c.analysis.positions;
    s.deadEnds = c.analysis.deadEnds;
    s.presses = c.play.presses;
    s.losingShare = c.analysis.LosingShare();
    s.difficulty = c.difficulty;
    s.playedSeconds = c.play.clockSeconds;
    return s;
}

std::string StageFileText(const StageRecord& s) {
    using nlohmann::json;
    json room;
    WriteRoom(s.room, room);
    std::string out = "{\n";
    out += fmt::format("  \"id\": {},\n  \"name\": {},\n  \"nameKey\": {},\n  \"icon\": {},\n", s.id,
                       json(s.name).dump(), json(s.nameKey).dump(), json(s.icon).dump());
    if (!s.lesson.empty()) out += fmt::format("  \"teaches\": {},\n", json(s.lesson).dump());
    out += fmt::format(
        "  \"record\": {{\"pointsReward\": {}, \"bonusReward\": {}, \"requiredProgress\": {}, "
        "\"threshold1\": {}, "
        "\"threshold2\": {}, \"threshold3\": {}, \"variant\": {}}},\n",
        s.pointsReward, s.bonusReward, s.requiredProgress, s.thresholds.one, s.thresholds.two,
        s.thresholds.three, static_cast<int>(s.room.rule));
    out += fmt::format("  \"rule\": {},\n  \"rows\": [\n", room["rule"].dump());
    for (size_t r = 0; r < room["rows"].size(); ++r)
        out += fmt::format("    {}{}\n", room["rows"][r].dump(), r + 1 < room["rows"].size() ? "," : "");
    out += "  ],\n  \"blocks\": [\n";
    for (size_t i = 0; i < room["blocks"].size(); ++i)
        out += fmt::format("    {}{}\n", room["blocks"][i].dump(), i + 1 < room["blocks"].size() ? "," : "");
    out += "  ],\n";
    if (room.contains("hazard")) out += fmt::format("  \"hazard\": {},\n", room["hazard"].dump());
    out += "  \"solution\": [";
    for (size_t i = 0; i < s.solution.size(); ++i)
        out += fmt::format("{}[{}, \"{}\"]", i % 8 == 0 ? "\n    " : " ", s.solution[i].block + 1,
                           s.solution[i].push == Push::Forward ? "forward" : "backward") +
               (i + 1 < s.solution.size() ? "," : "");
    out += "\n  ],\n";
    out += fmt::format(
        "  \"goals\": {{\"noBackwardPush\": {}, \"noForwardPush\": {}, \"plainRun\": {}, \"dottedRun\": {}, "
        "\"stripedRun\": {}}},\n",
        s.noBackward, s.noForward, s.plainRun, s.dottedRun, s.stripedRun);
    out += fmt::format(
        "  \"measured\": {{\"pushes\": {}, \"switches\": {}, \"positions\": {}, \"deadEnds\": {}, "
        "\"losingShare\": "
        "{:.3f}, \"difficulty\": {:.2f}, \"presses\": {}, \"playedSeconds\": {:.2f}}}\n",
        s.pushes, s.switches, s.positions, s.deadEnds, s.losingShare, s.difficulty, s.presses,
        s.playedSeconds);
    out += "}\n";
    return out;
}

bool ReadStage(const nlohmann::json& j, StageRecord& s, std::string& error) {
    s = StageRecord{};
    try {
        s.id = j.at("id").get<int>();
        s.name = j.at("name").get<std::string>();
        s.nameKey = j.at("nameKey").get<std::string>();
        s.icon = j.at("icon").get<std::string>();
        s.lesson = j.value("teaches", std::string());
        const auto& r = j.at("record");
        s.pointsReward = r.at("pointsReward").get<int>();
        s.bonusReward = r.at("bonusReward").get<int>();
        s.requiredProgress = r.at("requiredProgress").get<int>();
        s.thresholds = {r.at("threshold3").get<int>(), r.at("threshold2").get<int>(),
                        r.at("threshold1").get<int>()};
        if (!ReadRoom(j, s.room, error)) return false;
        if (r.at("variant").get<int>() != static_cast<int>(s.room.rule)) {
            error = "/record/variant: does not match the rule";
            return false;
        }
        for (const auto& m : j.at("solution")) {
            const std::string push = m.at(1).get<std::string>();
            if (push != "forward" && push != "backward") {
                error = "/solution: a push is \"forward\" or \"backward\"";
                return false;
            }
            s.solution.push_back(
                {m.at(0).get<int>() - 1, push == "forward" ? Push::Forward : Push::Backward});
        }
        const auto& g = j.at("goals");
        s.noBackward = g.at("noBackwardPush").get<bool>();
        s.noForward = g.at("noForwardPush").get<bool>();
        s.plainRun = g.at("plainRun").get<int>();
        s.dottedRun = g.at("dottedRun").get<int>();
        s.stripedRun = g.at("stripedRun").get<int>();
        const auto& m = j.at("measured");
        s.pushes = m.at("pushes").get<int>();
        s.switches = m.at("switches").get<int>();
        s.positions = m.at("positions").get<int>();
        s.deadEnds = m.at("deadEnds").get<int>();
        s.losingShare = m.at("losingShare").get<double>();
        s.difficulty = m.at("difficulty").get<double>();
        s.presses = m.at("presses").get<int>();
        s.playedSeconds = m.at("playedSeconds").get<double>();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool ReadLessons(const nlohmann::json& j, std::vector<Candidate>& lessons, std::string& error) {
    lessons.clear();
    if (!j.is_array()) {
        error = "expected a list of teaching stages";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        Candidate c;
        if (!j[i].contains("name") || !j[i].contains("lesson")) {
            error = fmt::format("/{}: a teaching stage needs a name and a lesson", i);
            return false;
        }
        c.name = j[i]["name"].get<std::string>();
        c.lesson = j[i]["lesson"].get<std::string>();
        Room room;
        std::string why;
        if (!ReadRoom(j[i], room, why)) {
            error = fmt::format("/{} ({}): {}", i, c.name, why);
            return false;
        }
        why = StageChooser::Judge(room, c);
        if (!why.empty()) {
            error = fmt::format("/{} ({}): {}", i, c.name, why);
            return false;
        }
        lessons.push_back(c);
    }
    return true;
}

std::string SummaryTable(const std::vector<StageRecord>& stages) {
    std::string out = fmt::format("# The block world: {} stages\n\n", stages.size());
    out +=
        "Remade by `make-block-stages`; do not edit by hand. Difficulty: fewest pushes, half a point per "
        "change "
        "of block,\nplus 25 times the share of pushes that lose, plus twice log2(1 + dead ends). Times in "
        "seconds. Goals: the in-stage\ngoals a clearing play can meet: 41 no backward push, 42 no forward "
        "push, "
        "43/44/45 the longest run of plain,\ndotted or striped deliveries.\n\n";
    out +=
        "| # | name | room | blocks | rule | walls | hazard | gate | pushes | positions | dead ends | losing "
        "| "
        "difficulty | played | 3 / 2 / 1 medals | needs | goals | teaches |\n";
    out += "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const StageRecord& s : stages) {
        int posts = 0, benches = 0;
        for (Cell k : s.room.cells) {
            posts += k == Cell::Post;
            benches += k == Cell::Bench;
        }
        std::string walls = "rim";
        if (posts) walls += fmt::format(", {} post{}", posts, posts > 1 ? "s" : "");
        if (benches) walls += fmt::format(", bench {}", benches);
        std::string goals;
        auto add = [&](const std::string& g) { goals += (goals.empty() ? "" : ", ") + g; };
        if (s.noBackward) add("41");
        if (s.noForward) add("42");
        if (s.plainRun) add(fmt::format("43:{}", s.plainRun));
        if (s.dottedRun) add(fmt::format("44:{}", s.dottedRun));
        if (s.stripedRun) add(fmt::format("45:{}", s.stripedRun));
        out += fmt::format(
            "| {} | {} | {}x{} | {} | {} | {} | {} | {} | {} | {} | {} | {:.1f}% | {:.1f} | {:.1f} | {} / {} "
            "/ {} | {} | "
            "{} | {} |\n",
            s.id, s.name, s.room.cols - 2, s.room.rows - 2, s.room.blocks.size(), RuleName(s.room.rule),
            walls, s.room.hazard ? "yes" : "", s.room.HasGate() ? "yes" : "", s.pushes, s.positions,
            s.deadEnds, 100.0 * s.losingShare, s.difficulty, s.playedSeconds, s.thresholds.three,
            s.thresholds.two, s.thresholds.one, s.requiredProgress, goals, s.lesson);
    }
    return out;
}

}  // namespace jiffy::blocklevels
