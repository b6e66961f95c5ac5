/*
 * Loads a list of named prefabs and finds them by name. Load is all or nothing: the first
 * malformed entry or failing prefab drops the whole table. Get goes through a map from name to
 * position in `entries`, built when it is found empty, so the entries should be complete before
 * the first look-up.
 */
#include "core/app/NamedPrefabTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"

namespace jiffy {

// The pointer leads into the `entries` vector and is invalidated when that vector reallocates.
const NamedPrefabEntry* NamedPrefabTable::Get(const std::string& name) const {
    if (index_.empty()) BuildIndex();
    auto it = index_.find(name);
    if (it == index_.end()) {
        eng::Log::Error("NamedPrefabTable: no prefab named '{}'", name);
        return nullptr;
    }
    return &entries[it->second];
}

// emplace keeps the first of several entries with one name. Running this again adds names appended
// since, but does not drop or move the ones already indexed.
void NamedPrefabTable::BuildIndex() const {
    for (size_t i = 0; i < entries.size(); ++i) index_.emplace(entries[i].name, i);
}

std::shared_ptr<const NamedPrefabTable> NamedPrefabTable::Load(eng::AssetStore& assets,
                                                               const std::string& key, std::string& error) {
    const std::string file = "content/" + key + ".json";
    auto text = assets.ReadText(key + ".json", &error);
    if (!text) return nullptr;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("entries") || !j["entries"].is_array()) {
        error = file + ": expected {\"entries\": [{\"name\", \"prefab\"}]}";
        return nullptr;
    }
    auto table = std::make_shared<NamedPrefabTable>();
    for (size_t i = 0; i < j["entries"].size(); ++i) {
        const auto& e = j["entries"][i];
        // Each contains has to stand before its [], because nlohmann/json does not allow reading a
        // missing key from a const object.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("prefab") ||
            !e["prefab"].is_string()) {
            error = file + ": /entries/" + std::to_string(i) + ": needs a name and a prefab key";
            return nullptr;
        }
        std::string prefabError;
        auto prefab = assets.TryLoad<eng::Prefab>(e["prefab"].get<std::string>(), prefabError);
        if (!prefab) {
            error = file + ": /entries/" + std::to_string(i) + "/prefab: " + prefabError;
            return nullptr;
        }
        table->entries.push_back({e["name"].get<std::string>(), std::move(prefab)});
    }
    return table;
}

}  // namespace jiffy
