/*
 * Reads JSON sound tables into one flat list and indexes it by name. The registered loader fetches
 * a table's text from the store and passes it to Parse, which runs ReadTable through the table and
 * its includes, then builds the library and its index. Reading is all or nothing: one bad field
 * anywhere yields no library, while a duplicate name is only logged. Positions in the list do not
 * change after construction, so callers may use them as keys of their own.
 */
#include "core/audio/SoundLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"

namespace jiffy {

namespace {

using Json = nlohmann::json;

}  // namespace

// The index holds positions, not pointers, so it stays right when a library is copied or moved.
SoundLibrary::SoundLibrary(std::vector<SoundEntry> entries) : entries_(std::move(entries)) {
    BuildIndex();
}

void SoundLibrary::BuildIndex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        // emplace does not overwrite. For the names a, b, a the index holds a = 0 and b = 1; the
        // third entry stays in the list, keeping positions aligned, but no name leads to it.
        auto [it, added] = index_.emplace(entries_[i].name, static_cast<int>(i));
        if (!added)
            eng::Log::Error("sound library: the name '{}' is listed twice; the first stays", it->first);
    }
}

// Logs each miss, so use Contains to probe for a name that may be absent.
int SoundLibrary::IndexOf(std::string_view name) const {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        eng::Log::Error("sound library: no sound named '{}'", name);
        return -1;
    }
    return it->second;
}

// The pointer leads into the library's own list and lasts no longer than the library.
const SoundEntry* SoundLibrary::Find(std::string_view name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

namespace {

// Reads one table's sounds into `entries`, then the tables it includes; false with `error` set.
bool ReadTable(std::string_view text, const std::string& file, std::string& error,
               const SoundLibrary::TableReader& read, std::vector<SoundEntry>& entries, int depth) {
    // With exceptions turned off, bad text comes back as a discarded value, tested below.
    Json j = Json::parse(text, nullptr, false);
    // Returns false so that a check can report and leave in one statement. A message reads like
    // "audio/library.json: /sounds/3/volume: expected a volume from 0 to 1".
    auto fail = [&](const std::string& where, const std::string& what) {
        error = file + ": " + where + ": " + what;
        return false;
    };
    if (j.is_discarded()) return fail("/", "not valid JSON");
    if (!j.is_object() || !j.contains("sounds") || !j["sounds"].is_array()) {
        return fail("/", "expected an object with a list \"sounds\"");
    }
    // Unknown fields are errors, here and in each sound, so a misspelt optional field fails the
    // load instead of quietly leaving its default.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "sounds" && it.key() != "include") return fail("/" + it.key(), "unknown field");
    }
    const Json& sounds = j["sounds"];
    for (size_t i = 0; i < sounds.size(); ++i) {
        std::string where = "/sounds/" + std::to_string(i);
        const Json& s = sounds[i];
        if (!s.is_object()) return fail(where, "expected an object");
        SoundEntry e;
        for (auto it = s.begin(); it != s.end(); ++it) {
            const std::string& k = it.key();
            const Json& v = *it;
            std::string at = where + "/" + k;
            if (k == "name" || k == "clip") {
                if (!v.is_string() || v.get_ref<const std::string&>().empty())
                    return fail(at, "expected a text");
                (k == "name" ? e.name : e.clipKey) = v.get<std::string>();
            } else if (k == "about") {
                if (!v.is_string()) return fail(at, "expected a text");
                e.about = v.get<std::string>();
            } else if (k == "loop") {
                if (!v.is_boolean()) return fail(at, "expected true or false");
                e.loop = v.get<bool>();
            } else if (k == "volume" || k == "loopStart" || k == "loopLength") {
                if (!v.is_number()) return fail(at, "expected a number");
                float f = v.get<float>();
                if (k == "volume") {
                    if (f < 0 || f > 1) return fail(at, "expected a volume from 0 to 1");
                    e.volume = f;
                } else {
                    // Loop times are not compared with the clip, whose length is unknown here. The
                    // channel uses loopStart only when the sound loops and loopLength is above 0.
                    if (f < 0) return fail(at, "expected seconds, not below 0");
                    (k == "loopStart" ? e.loopStart : e.loopLength) = f;
                }
            } else {
                return fail(at, "unknown field");
            }
        }
        // Checked after all fields, whatever their order. Empty texts were refused above, so empty
        // here means the field is absent.
        if (e.name.empty()) return fail(where, "missing \"name\"");
        if (e.clipKey.empty()) return fail(where, "missing \"clip\"");
        entries.push_back(std::move(e));
    }
    // Includes follow the table's own sounds, so on a duplicate name the including table wins. A
    // table reached by two paths is read twice, and its names are then logged as duplicates.
    if (j.contains("include")) {
        const Json& inc = j["include"];
        if (!inc.is_array()) return fail("/include", "expected a list of table keys");
        // The first table has depth 0, so one at depth 5 may hold sounds but no "include". This
        // also ends a cycle: a table that includes itself fails on its sixth reading.
        if (depth > 4) return fail("/include", "tables include each other too deeply");
        for (size_t i = 0; i < inc.size(); ++i) {
            std::string at = "/include/" + std::to_string(i);
            if (!inc[i].is_string()) return fail(at, "expected a table key");
            if (!read) return fail(at, "no way to read included tables here");
            std::string key = inc[i].get<std::string>();
            // On failure the reader's own message in `error` is passed on unchanged.
            std::optional<std::string> sub = read(key, error);
            if (!sub) return false;
            if (!ReadTable(*sub, key + ".json", error, read, entries, depth + 1)) return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<const SoundLibrary> SoundLibrary::Parse(std::string_view text, const std::string& file,
                                                        std::string& error, const TableReader& read) {
    std::vector<SoundEntry> entries;
    // Entries gathered before a failure are dropped with the local list.
    if (!ReadTable(text, file, error, read, entries, 0)) return nullptr;
    return std::make_shared<SoundLibrary>(std::move(entries));
}

void SoundLibrary::RegisterLoader(eng::AssetStore& store) {
    // Must be registered before a library is loaded from this store. Keys carry no extension:
    // "audio/library" is read from "audio/library.json", and included keys are treated alike.
    store.RegisterLoader<SoundLibrary>([](eng::AssetStore& s, const std::string& key,
                                          std::string& error) -> std::shared_ptr<const SoundLibrary> {
        std::optional<std::string> text = s.ReadText(key + ".json", &error);
        if (!text) return nullptr;
        return Parse(*text, key + ".json", error,
                     [&s](const std::string& k, std::string& e) { return s.ReadText(k + ".json", &e); });
    });
}

}  // namespace jiffy
