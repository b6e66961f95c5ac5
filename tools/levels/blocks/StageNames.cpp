/*
 * Converts stage names between JSON text and a vector of StageName, in both directions. Reading is
 * driven by the kLanguages table, while WriteNameList spells out the same four keys itself, so a
 * change of languages has to be made in both. A name's position is its stage number: index i gets
 * the key for id i + 1.
 */
#include "StageNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

namespace jiffy::blocklevels {
namespace {

using nlohmann::json;

// The key in an entry, the length limit passed with it, and the StageName member that receives the
// name.
struct Language {
    const char* code;
    size_t longest;
    std::string StageName::*field;
};

constexpr std::array<Language, 4> kLanguages = {{
    {"en", kLongestLatinName, &StageName::en},
    {"ja", kLongestWideName, &StageName::ja},
    {"zh-Hans", kLongestWideName, &StageName::zhHans},
    {"zh-Hant", kLongestWideName, &StageName::zhHant},
}};

}  // namespace

// Passing false to the parser turns bad JSON into a discarded value instead of an exception. After
// a failure `names` still holds the entries accepted before it, so callers should use it only when
// the result is true.
bool ReadStageNames(const std::string& text, std::vector<StageName>& names, std::string& error) {
    names.clear();
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("names") || !root.at("names").is_array()) {
        error = "expected an object with a \"names\" list";
        return false;
    }
    // One set per language, indexed like kLanguages, so the same text may serve as a Japanese and
    // a Chinese name.
    std::array<std::set<std::string>, kLanguages.size()> used;
    for (const json& entry : root.at("names")) {
        const std::string at = fmt::format("name {}", names.size() + 1);
        if (!entry.is_object()) {
            error = at + ": not an object";
            return false;
        }
        StageName n;
        for (size_t l = 0; l < kLanguages.size(); ++l) {
            const Language& language = kLanguages[l];
            std::string name;
            std::string why;
            if (!levels::ReadNameIn(entry, language.code, language.longest, name, why)) {
                error = at + ": " + why;
                return false;
            }
            if (!used[l].insert(name).second) {
                error = fmt::format("{}: {} name \"{}\" is given twice", at, language.code, name);
                return false;
            }
            n.*language.field = name;
        }
        names.push_back(std::move(n));
    }
    return true;
}

// The number is padded to three digits but not cut: 1000 gives "stage.blocks.1000".
std::string NameKey(int id) {
    return fmt::format("stage.blocks.{:03}", id);
}

std::string WriteNameTable(const std::vector<StageName>& names) {
    std::string text = "{\n  \"entries\": [\n";
    for (size_t i = 0; i < names.size(); ++i) {
        text += levels::NameTableEntry(NameKey(static_cast<int>(i) + 1), names[i], i + 1 == names.size());
    }
    text += "  ]\n}\n";
    return text;
}

std::string WriteNameList(const std::vector<StageName>& names) {
    std::string text = "{\n  \"names\": [\n";
    for (size_t i = 0; i < names.size(); ++i) {
        const StageName& n = names[i];
        // Doubled braces print as single ones, and dump() adds the quotes and escapes; it throws
        // on text that is not valid UTF-8.
        text += fmt::format(R"(    {{"en": {}, "ja": {}, "zh-Hans": {}, "zh-Hant": {}}}{})",
                            json(n.en).dump(), json(n.ja).dump(), json(n.zhHans).dump(),
                            json(n.zhHant).dump(), i + 1 < names.size() ? "," : "");
        text += "\n";
    }
    text += "  ]\n}\n";
    return text;
}

}  // namespace jiffy::blocklevels
