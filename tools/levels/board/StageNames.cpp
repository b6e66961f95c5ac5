/*
 * Reads and checks the list of stage names, then writes them out as one text table. ReadStageNames
 * stops at the first bad entry. WriteNameTable pairs names and stages by index, so both lists must
 * be in the same order.
 */
#include "StageNames.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace jiffy::board {
namespace {

using nlohmann::json;

std::string Language(const json& entry, const char* language, size_t longest, const std::string& at) {
    std::string name;
    std::string why;
    if (!levels::ReadNameIn(entry, language, longest, name, why)) throw std::runtime_error(at + ": " + why);
    return name;
}

}  // namespace

std::vector<StageName> ReadStageNames(const std::string& text, const std::string& source) {
    // With exceptions off, text that is not JSON comes back as a discarded value and shares the
    // message for a wrong shape.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("names") || !root.at("names").is_array())
        throw std::runtime_error(fmt::format("{}: expected an object with a \"names\" list", source));
    std::vector<StageName> names;
    std::set<std::string> english;
    for (const json& entry : root.at("names")) {
        // Counts from 1: with two names read, the next entry is called "name 3".
        const std::string at = fmt::format("{}: name {}", source, names.size() + 1);
        if (!entry.is_object()) throw std::runtime_error(at + ": not an object");
        StageName name;
        name.en = Language(entry, "en", kLongestLatinName, at);
        name.ja = Language(entry, "ja", kLongestWideName, at);
        name.zhHans = Language(entry, "zh-Hans", kLongestWideName, at);
        name.zhHant = Language(entry, "zh-Hant", kLongestWideName, at);
        // insert reports false for a name already in the set; only the English names are compared.
        if (!english.insert(name.en).second)
            throw std::runtime_error(fmt::format("{}: \"{}\" is used twice", at, name.en));
        names.push_back(std::move(name));
    }
    return names;
}

std::string WriteNameTable(const std::vector<BoardStage>& stages, const std::vector<StageName>& names) {
    // Checked up front because the loop reads names[i] for every stage.
    if (names.size() != stages.size())
        throw std::runtime_error(fmt::format("{} names for {} stages", names.size(), stages.size()));
    std::string out = "{\n  \"entries\": [\n";
    for (size_t i = 0; i < stages.size(); ++i) {
        out += levels::NameTableEntry(stages[i].nameKey, names[i], i + 1 == stages.size());
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace jiffy::board
