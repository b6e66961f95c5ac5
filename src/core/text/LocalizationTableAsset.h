#pragma once
// The text table: every text the player reads, by key, in the four languages. The index is built on
// first use; a duplicate key is logged and the first entry stays. A missing key gives the empty text
// without a log, so a missing text shows blank rather than as its key.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/generic/ContentFile.h"
#include "core/text/Language.h"

namespace jiffy {

struct LocalizationEntry {
    std::string key;
    std::array<std::string, kLanguageCount> texts;  // by Language

    const std::string& Text(Language language) const { return texts[static_cast<int>(language)]; }
};

class LocalizationTableAsset {
public:
    std::vector<LocalizationEntry> entries;

    // The entry under `key`, building the index first if needed; null when there is none.
    const LocalizationEntry* Get(const std::string& key) const;
    // The same without building (the index must exist).
    const LocalizationEntry* Lookup(const std::string& key) const;
    void BuildIndex() const;
    bool HasIndex() const { return indexed_; }

    // The text of `key` in the language of index 0 to 3; empty for a missing key or another index.
    std::string Text(const std::string& key, int languageIndex) const;

private:
    void Add(const std::string& key, size_t position) const;

    mutable std::unordered_map<std::string, size_t> index_;
    mutable bool indexed_ = false;
};

// The content key of the list of text files: {"files": ["text/menus.json", ...]}. Each text file is
// {"entries": [{"key": "menu.play", "ja": "...", "en": "...", "zh-Hans": "...", "zh-Hant": "..."}]};
// a language left out is the empty text.
inline constexpr const char* kTextIndexFile = "text/index.json";

// Appends the texts of every listed file in list order. A missing or malformed file is reported once
// and skipped; the rest still loads.
bool LoadLocalizationTable(const ContentReader& read, LocalizationTableAsset& table, ContentErrors& errors);

}  // namespace jiffy
