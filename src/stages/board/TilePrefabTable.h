#pragma once
// The board's cell prefabs by the name of their cell kind ("OpponentA", "Add", ...).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Prefab;
}

namespace jiffy {

struct TilePrefabEntry {
    std::string Name;
    std::shared_ptr<const eng::Prefab> Prefab;
};

class TilePrefabTable {
public:
    // A second entry of a name already present is logged and left out; the first stays.
    void Add(TilePrefabEntry entry);
    void Build(const std::vector<TilePrefabEntry>& entries);
    static TilePrefabTable Create(const std::vector<TilePrefabEntry>& entries);
    // Null for a name not in the table.
    const TilePrefabEntry* Get(const std::string& name) const;
    size_t Count() const { return entries_.size(); }

private:
    std::map<std::string, TilePrefabEntry> entries_;
};

}  // namespace jiffy
