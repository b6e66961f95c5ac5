/*
 * Loads the text table from content and answers lookups by key. Loading reads the list of files,
 * then appends the valid entries of each file to one vector. Lookups go through a map from key to
 * position, built by the first Get, so entries appended after that are not found until BuildIndex
 * runs again.
 */
#include "core/text/LocalizationTableAsset.h"

#include "engine/scene/Log.h"

namespace jiffy {
namespace {

// Walks through the fields without stopping at a bad one, so one pass reports each problem. `out`
// may be partly filled when the result is false.
bool ReadEntry(const Json& j, LocalizationEntry& out, eng::FieldContext& c) {
    if (!j.is_object()) return c.Fail("expected an object"), false;
    const std::string base = c.pointer;
    bool ok = true;
    bool hasKey = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The pointer names the field being read, such as /entries/3/ja, so that an error says
        // where it is.
        c.pointer = base + "/" + it.key();
        if (!it.value().is_string()) {
            c.Fail("expected a text");
            ok = false;
            continue;
        }
        if (it.key() == "key") {
            out.key = it.value().get<std::string>();
            hasKey = true;
            continue;
        }
        bool known = false;
        for (int i = 0; i < kLanguageCount; ++i) {
            if (it.key() == LanguageCode(static_cast<Language>(i))) {
                out.texts[i] = it.value().get<std::string>();
                known = true;
            }
        }
        if (!known) {
            c.Fail("unknown field \"" + it.key() + "\"");
            ok = false;
        }
    }
    c.pointer = base;
    if (!hasKey) {
        c.Fail("missing field \"key\"");
        ok = false;
    }
    return ok;
}

bool LoadTextFile(const ContentReader& read, const std::string& file, LocalizationTableAsset& table,
                  ContentErrors& errors) {
    std::optional<Json> j = ReadContentJson(read, file, errors);
    if (!j) return false;
    eng::FieldContext c;
    c.file = file;
    // The size test also rejects a file with further top-level fields beside the list.
    if (!j->is_object() || !j->contains("entries") || !(*j)["entries"].is_array() || j->size() != 1) {
        c.Fail("expected {\"entries\": [...]}");
    } else {
        const Json& list = (*j)["entries"];
        for (size_t i = 0; i < list.size(); ++i) {
            c.pointer = "/entries/" + std::to_string(i);
            LocalizationEntry e;
            // A bad entry is left out while its good neighbours are kept, although the file as a
            // whole then counts as failed.
            if (ReadEntry(list[i], e, c)) table.entries.push_back(std::move(e));
        }
    }
    ReportFieldErrors(c, errors);
    return c.errors.empty();
}

}  // namespace

const LocalizationEntry* LocalizationTableAsset::Get(const std::string& key) const {
    if (!indexed_) BuildIndex();
    return Lookup(key);
}

const LocalizationEntry* LocalizationTableAsset::Lookup(const std::string& key) const {
    auto it = index_.find(key);
    // The range test covers entries removed after the index was built, whose stored positions may
    // now lie past the end.
    return it == index_.end() || it->second >= entries.size() ? nullptr : &entries[it->second];
}

void LocalizationTableAsset::BuildIndex() const {
    index_.clear();
    indexed_ = true;
    for (size_t i = 0; i < entries.size(); ++i) Add(entries[i].key, i);
}

void LocalizationTableAsset::Add(const std::string& key, size_t position) const {
    // emplace leaves an existing key alone, which is what keeps the first position.
    if (!index_.emplace(key, position).second) {
        eng::Log::Error("LocalizationTableAsset: duplicate key {}; the first entry with it stays", key);
    }
}

std::string LocalizationTableAsset::Text(const std::string& key, int languageIndex) const {
    const LocalizationEntry* e = Get(key);
    if (!e || languageIndex < 0 || languageIndex >= kLanguageCount) return {};
    return e->Text(static_cast<Language>(languageIndex));
}

bool LoadLocalizationTable(const ContentReader& read, LocalizationTableAsset& table, ContentErrors& errors) {
    std::optional<Json> j = ReadContentJson(read, kTextIndexFile, errors);
    if (!j) return false;
    eng::FieldContext c;
    c.file = kTextIndexFile;
    std::vector<std::string> files;
    if (!j->is_object() || j->size() != 1 || !j->contains("files")) {
        c.Fail("expected {\"files\": [...]}");
    } else {
        c.pointer = "/files";
        DataCodec<std::vector<std::string>>::Read((*j)["files"], files, c);
    }
    ReportFieldErrors(c, errors);
    bool ok = c.errors.empty();
    // The load stands left of && so that it still runs after an earlier file has failed.
    for (const std::string& file : files) ok = LoadTextFile(read, file, table, errors) && ok;
    return ok;
}

}  // namespace jiffy
