/*
 * Reads the translated names of one sorting kind and writes them out as a text table in stage
 * order. LoadStageNames checks the list, and WriteNameTable joins it to the stages by English
 * name, which is why that name must be unique. Both return false with a reason, and their output
 * may then be partly filled.
 */
#include "StageNames.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace jiffy::sortlevels {
namespace {

using levels::ReadNameIn;
using nlohmann::json;

}  // namespace

bool LoadStageNames(const std::string& path, SortKind kind, std::vector<StageName>& names,
                    std::string& error) {
    names.clear();
    std::ifstream in(path);
    // With exceptions turned off, a missing file or broken JSON gives a discarded value, which the
    // check below reports like a wrong layout.
    const json root = json::parse(in, nullptr, false);
    const std::string key(KindName(kind));
    if (root.is_discarded() || !root.is_object() || !root.contains(key) || !root.at(key).is_array()) {
        error = path + ": expected an object with a \"" + key + "\" list";
        return false;
    }
    std::set<std::string> english;
    for (const json& entry : root.at(key)) {
        // Counts from 1; names holds just the entries accepted so far, so its size gives this
        // entry's place.
        const std::string at = fmt::format("{}: {} name {}", path, key, names.size() + 1);
        StageName n;
        std::string why;
        // A failed read stops the chain with its reason already in why; the last branch is reached
        // only when all four names were read and the English one was seen before.
        if (!entry.is_object()) {
            why = "not an object";
        } else if (ReadNameIn(entry, "en", kLongestLatinName, n.en, why) &&
                   ReadNameIn(entry, "ja", kLongestWideName, n.ja, why) &&
                   ReadNameIn(entry, "zh-Hans", kLongestWideName, n.zhHans, why) &&
                   ReadNameIn(entry, "zh-Hant", kLongestWideName, n.zhHant, why) &&
                   !english.insert(n.en).second) {
            why = fmt::format("\"{}\" is listed twice", n.en);
        }
        if (!why.empty()) {
            error = at + ": " + why;
            return false;
        }
        names.push_back(std::move(n));
    }
    return true;
}

std::string NameKey(SortKind kind, int id) {
    return fmt::format("stage.{}.{:03}", KindName(kind), id);
}

bool WriteNameTable(const std::vector<SortStage>& stages, const std::vector<StageName>& names,
                    std::string& text, std::string& error) {
    text = "{\n  \"entries\": [\n";
    std::vector<std::string> missing;
    for (size_t i = 0; i < stages.size(); ++i) {
        const SortStage& s = stages[i];
        auto n =
            std::find_if(names.begin(), names.end(), [&s](const StageName& n) { return n.en == s.name; });
        if (n == names.end()) {
            // Collected rather than returned at once, so one run reports every stage that lacks a
            // name.
            missing.push_back(fmt::format("{} \"{}\"", s.id, s.name));
            continue;
        }
        text += levels::NameTableEntry(s.nameKey, *n, i + 1 == stages.size());
    }
    text += "  ]\n}\n";
    if (!missing.empty()) {
        error = fmt::format("{} has no translated name for stage {}", kNamesPath, fmt::join(missing, ", "));
        return false;
    }
    return true;
}

std::string NameTablePath(SortKind kind) {
    return fmt::format("content/text/stages_{}.json", KindName(kind));
}

}  // namespace jiffy::sortlevels
