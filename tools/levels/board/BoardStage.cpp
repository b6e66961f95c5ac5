/*
 * Turns a stage into the text of its JSON file and back. WriteStageJson builds the text by hand;
 * ReadStageJson parses it, then checks keys, types and cell kinds while filling a BoardStage. The
 * problems these checks find go through Fail, so the caller gets one exception type that names the
 * source and the place. The first problem ends the read, and no half-filled stage is returned.
 */
#include "BoardStage.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace jiffy::board {
namespace {

using nlohmann::json;

// Every key WriteStageJson can emit must be listed here, or ReadStageJson refuses the file. A new
// field needs this list, the writer and the reader changed together.
const std::set<std::string> kKeys = {"id",          "nameKey",          "teaches",    "pointsReward",
                                     "bonusReward", "requiredProgress", "threshold1", "threshold2",
                                     "threshold3",  "layout",           "solution"};

[[noreturn]] void Fail(const std::string& source, const std::string& place, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}: {}", source, place, what));
}

// Accepts only numbers written as integers: 3.0, true and "3" are all refused. The key serves as
// the place in the message.
int32_t Int(const json& object, const char* key, const std::string& source) {
    if (!object.contains(key)) Fail(source, key, "missing");
    const json& value = object.at(key);
    if (!value.is_number_integer()) Fail(source, key, "not a whole number");
    return value.get<int32_t>();
}

}  // namespace

// Formatted line by line, since dumping a json object would sort the keys and lose the layout of
// one column to a line. Texts still go through dump, which adds quotes and escapes.
std::string WriteStageJson(const BoardStage& stage) {
    std::string out = "{\n";
    out += fmt::format("  \"id\": {},\n", stage.id);
    out += fmt::format("  \"nameKey\": {},\n", json(stage.nameKey).dump());
    // An empty lesson is left out, and reading a file without the key gives the empty text back.
    if (!stage.teaches.empty()) out += fmt::format("  \"teaches\": {},\n", json(stage.teaches).dump());
    out += fmt::format("  \"pointsReward\": {},\n", stage.pointsReward);
    out += fmt::format("  \"bonusReward\": {},\n", stage.bonusReward);
    out += fmt::format("  \"requiredProgress\": {},\n", stage.requiredProgress);
    out += fmt::format("  \"threshold1\": {},\n", stage.thresholds.threshold1);
    out += fmt::format("  \"threshold2\": {},\n", stage.thresholds.threshold2);
    out += fmt::format("  \"threshold3\": {},\n", stage.thresholds.threshold3);
    out += "  \"layout\": [\n";
    for (size_t i = 0; i < stage.layout.columns.size(); ++i) {
        std::string cells;
        for (const Cell& cell : stage.layout.columns[i]) {
            if (!cells.empty()) cells += ", ";
            cells += fmt::format("{{\"kind\": {}, \"power\": {}}}", static_cast<int>(cell.kind), cell.power);
        }
        out += fmt::format("    [{}]{}\n", cells, i + 1 < stage.layout.columns.size() ? "," : "");
    }
    out += "  ],\n";
    out += fmt::format("  \"solution\": {}\n", json(stage.solution).dump());
    out += "}\n";
    return out;
}

BoardStage ReadStageJson(const std::string& text, const std::string& source) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        // json::parse_error is not a std::runtime_error, so it is turned into one here, with the
        // byte offset as the place.
        Fail(source, fmt::format("byte {}", error.byte), "not JSON");
    }
    if (!root.is_object()) Fail(source, "top", "not an object");
    // Checked before the fields, so a misspelt key is reported as unknown rather than as missing.
    for (const auto& item : root.items())
        if (!kKeys.contains(item.key())) Fail(source, item.key(), "unknown key");

    BoardStage stage;
    stage.id = Int(root, "id", source);
    // contains comes first because [] on a non-const object would insert a null for an absent key.
    if (!root.contains("nameKey") || !root["nameKey"].is_string()) Fail(source, "nameKey", "missing text");
    stage.nameKey = root["nameKey"].get<std::string>();
    if (root.contains("teaches")) {
        if (!root["teaches"].is_string()) Fail(source, "teaches", "not a text");
        stage.teaches = root["teaches"].get<std::string>();
    }
    stage.pointsReward = Int(root, "pointsReward", source);
    stage.bonusReward = Int(root, "bonusReward", source);
    stage.requiredProgress = Int(root, "requiredProgress", source);
    stage.thresholds.threshold1 = Int(root, "threshold1", source);
    stage.thresholds.threshold2 = Int(root, "threshold2", source);
    stage.thresholds.threshold3 = Int(root, "threshold3", source);

    if (!root.contains("layout") || !root["layout"].is_array()) Fail(source, "layout", "missing list");
    const json& layout = root["layout"];
    for (size_t i = 0; i < layout.size(); ++i) {
        const std::string place = fmt::format("layout[{}]", i);
        if (!layout[i].is_array()) Fail(source, place, "not a list of cells");
        std::vector<Cell> column;
        for (size_t j = 0; j < layout[i].size(); ++j) {
            const std::string cellPlace = fmt::format("{}[{}]", place, j);
            const json& cell = layout[i][j];
            if (!cell.is_object()) Fail(source, cellPlace, "not a cell");
            for (const auto& item : cell.items())
                if (item.key() != "kind" && item.key() != "power")
                    Fail(source, cellPlace + "." + item.key(), "unknown key");
            // The cell's place is joined to the source, so a missing kind in the first cell of the
            // second column ends in "layout[1][0]: kind: missing".
            const auto kind = CellKindFromNumber(Int(cell, "kind", source + " " + cellPlace));
            if (!kind) Fail(source, cellPlace + ".kind", "no such cell kind");
            column.push_back({*kind, Int(cell, "power", source + " " + cellPlace)});
        }
        stage.layout.columns.push_back(std::move(column));
    }

    if (!root.contains("solution") || !root["solution"].is_array()) Fail(source, "solution", "missing list");
    for (const json& row : root["solution"]) {
        // Only the type is tested here; ReplayRows and SolutionScript check the range when they
        // play the rows.
        if (!row.is_number_integer()) Fail(source, "solution", "a row that is not a whole number");
        stage.solution.push_back(row.get<int>());
    }
    return stage;
}

}  // namespace jiffy::board
