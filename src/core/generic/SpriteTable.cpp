/*
 * Copies entries into a hash map by name, so later changes to the source list do not show here.
 */
#include "core/generic/SpriteTable.h"

#include "engine/scene/Log.h"

namespace jiffy {

SpriteTable::SpriteTable(const std::vector<SpriteEntry>& entries) {
    for (const SpriteEntry& e : entries) Add(e.name, e);
}

void SpriteTable::Add(const std::string& name, const SpriteEntry& entry) {
    if (!index_.emplace(name, entry).second) {
        eng::Log::Error("SpriteTable: duplicate name {}; the first entry with it stays", name);
    }
}

const SpriteEntry* SpriteTable::Get(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) {
        eng::Log::Info("SpriteTable: no sprite named {}", name);
        return nullptr;
    }
    // Later Adds leave this pointer valid, because unordered_map keeps its elements in place when
    // rehashing.
    return &it->second;
}

}  // namespace jiffy
