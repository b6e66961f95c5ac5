#pragma once
// A stage's name in the game's four languages, as the level tools read it from their name lists and write
// it into a world's text table.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace jiffy::levels {

struct StageName {
    std::string ja;
    std::string en;
    std::string zhHans;
    std::string zhHant;
};

// Longest name a stage tile shows: in code points, for English and for the other three languages.
inline constexpr size_t kLongestLatinName = 24;
inline constexpr size_t kLongestWideName = 14;

inline size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The name in `language` of a name list's entry; false with the reason for one that is missing, empty or
// longer than `longest` code points.
inline bool ReadNameIn(const nlohmann::json& entry, const char* language, size_t longest, std::string& name,
                       std::string& error) {
    if (!entry.contains(language) || !entry.at(language).is_string() ||
        entry.at(language).get<std::string>().empty()) {
        error = fmt::format("no {} name", language);
        return false;
    }
    name = entry.at(language).get<std::string>();
    if (CodePoints(name) > longest) {
        error = fmt::format("{} name \"{}\" is longer than {}", language, name, longest);
        return false;
    }
    return true;
}

// One line of a text table's entries: the stage's name key and its four names, with a comma unless last.
inline std::string NameTableEntry(const std::string& key, const StageName& n, bool last) {
    using nlohmann::json;
    return fmt::format(R"(    {{"key": {}, "ja": {}, "en": {}, "zh-Hans": {}, "zh-Hant": {}}}{})",
                       json(key).dump(), json(n.ja).dump(), json(n.en).dump(), json(n.zhHans).dump(),
                       json(n.zhHant).dump(), last ? "" : ",") +
           "\n";
}

}  // namespace jiffy::levels
