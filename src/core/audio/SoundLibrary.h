#pragma once
// Every sound the game plays, by name, read from a content table:
//
//   { "sounds": [ { "name": "music.title", "clip": "audio/music/title", "volume": 0.8, "loop": true,
//                   "loopStart": 0, "loopLength": 0 } ] }
//
// Only "name" and "clip" are required. A duplicate name is an error; the first entry stays.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/audio/SoundEntry.h"

namespace eng {
class AssetStore;
}

namespace jiffy {

class SoundLibrary {
public:
    static constexpr const char* kContentKey = "audio/library";

    SoundLibrary() = default;
    explicit SoundLibrary(std::vector<SoundEntry> entries);

    // Null with `error` naming the file and the place when the table does not fit; duplicate names are
    // logged and skipped. A table may list further tables to read after its own sounds:
    // {"sounds": [...], "include": ["audio/sfx/sounds"]}; `read` gives their text by key.
    using TableReader = std::function<std::optional<std::string>(const std::string& key, std::string& error)>;
    static std::shared_ptr<const SoundLibrary> Parse(std::string_view text, const std::string& file,
                                                     std::string& error, const TableReader& read = {});
    // Makes the store able to load libraries (`store.LoadAsync<SoundLibrary>(kContentKey)`).
    static void RegisterLoader(eng::AssetStore& store);

    const std::vector<SoundEntry>& Entries() const { return entries_; }
    // The entry's position, or -1 with an error logged.
    int IndexOf(std::string_view name) const;
    const SoundEntry* Find(std::string_view name) const;
    // As Find, but silent: for checks of content.
    bool Contains(std::string_view name) const { return index_.count(std::string(name)) != 0; }

private:
    void BuildIndex();

    std::vector<SoundEntry> entries_;
    std::unordered_map<std::string, int> index_;
};

}  // namespace jiffy
