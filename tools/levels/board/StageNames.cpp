#include "StageNames.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace jiffy::board {
namespace {

using nlohmann::json;

size_t CodePoints(const std::string& text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Language(const json& entry, const char* language, size_t longest, const std::string& at) {
    if (!entry.contains(language) || !entry.at(language).is_string() ||
        entry.at(language).get<std::string>().empty())
        throw std::runtime_error(fmt::format("{}: no {} name", at, language));
    const std::string name = entry.at(language).get<std::string>();
    if (CodePoints(name) > longest)
        throw std::runtime_error(
            fmt::format("{}: {} name \"{}\" is longer than {}", at, language, name, longest));
    return name;
}

}  // namespace

std::vector<StageName> ReadStageNames(const std::string& text, const std::string& source) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("names") || !root.at("names").is_array())
        throw std::runtime_error(fmt::format("{}: expected an object with a \"names\" list", source));
    std::vector<StageName> names;
    std::set<std::string> english;
    for (const json& entry : root.at("names")) {
        const std::string at = fmt::format("{}: name {}", source, names.size() + 1);
        if (!entry.is_object()) throw std::runtime_error(at + ": not an object");
        StageName name;
        name.en = Language(entry, "en", kLongestLatinName, at);
        name.ja = Language(entry, "ja", kLongestWideName, at);
        name.zhHans = Language(entry, "zh-Hans", kLongestWideName, at);
        name.zhHant = Language(entry, "zh-Hant", kLongestWideName, at);
        if (!english.insert(name.en).second)
            throw std::runtime_error(fmt::format("{}: \"{}\" is used twice", at, name.en));
        names.push_back(std::move(name));
    }
    return names;
}

std::string WriteNameTable(const std::vector<BoardStage>& stages, const std::vector<StageName>& names) {
    if (names.size() != stages.size())
        throw std::runtime_error(fmt::format("{} names for {} stages", names.size(), stages.size()));
    std::string out = "{\n  \"entries\": [\n";
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageName& n = names[i];
        out += fmt::format(R"(    {{"key": {}, "ja": {}, "en": {}, "zh-Hans": {}, "zh-Hant": {}}}{})",
                           json(stages[i].nameKey).dump(), json(n.ja).dump(), json(n.en).dump(),
                           json(n.zhHans).dump(), json(n.zhHant).dump(), i + 1 < stages.size() ? "," : "");
        out += "\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace jiffy::board
