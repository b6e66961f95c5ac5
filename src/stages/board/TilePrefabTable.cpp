/*
 * Looks up a cell prefab entry by name; with repeated names the order of the input decides which
 * entry is kept.
 */
#include "stages/board/TilePrefabTable.h"

#include "engine/scene/Log.h"

namespace jiffy {

void TilePrefabTable::Add(TilePrefabEntry entry) {
    if (entries_.count(entry.Name)) {
        eng::Log::Error("TilePrefabTable: a second cell prefab for \"{}\" is left out", entry.Name);
        return;
    }
    // The key is copied out first, because moving the entry could empty its Name before the key is
    // built from it.
    std::string name = entry.Name;
    entries_.emplace(std::move(name), std::move(entry));
}

void TilePrefabTable::Build(const std::vector<TilePrefabEntry>& entries) {
    entries_.clear();
    for (const TilePrefabEntry& e : entries) Add(e);
}

TilePrefabTable TilePrefabTable::Create(const std::vector<TilePrefabEntry>& entries) {
    TilePrefabTable t;
    t.Build(entries);
    return t;
}

// The pointer leads into the map: later Adds leave it valid, a Build ends it.
const TilePrefabEntry* TilePrefabTable::Get(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace jiffy
