#pragma once
// A table of named prefabs (the effect library): names to prefab keys, with an index built on the
// first look-up. Names are exact and case-sensitive.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class AssetStore;
class Prefab;
}  // namespace eng

namespace jiffy {

struct NamedPrefabEntry {
    std::string name;
    std::shared_ptr<const eng::Prefab> prefab;
};

class NamedPrefabTable {
public:
    std::vector<NamedPrefabEntry> entries;

    // The entry of `name`; a name not in the table logs an error and gives null.
    const NamedPrefabEntry* Get(const std::string& name) const;
    void BuildIndex() const;

    // Reads {"entries": [{"name": ..., "prefab": key}]} and loads every prefab. Null with a message
    // naming the file and the place when the file or one of its prefabs does not load.
    static std::shared_ptr<const NamedPrefabTable> Load(eng::AssetStore& assets, const std::string& key,
                                                        std::string& error);

private:
    mutable std::unordered_map<std::string, size_t> index_;
};

}  // namespace jiffy
