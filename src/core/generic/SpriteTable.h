#pragma once
// Sprites by exact name, over a list that some content asset owns. The index is built at once; a
// duplicate name is logged and the first entry stays; a miss is logged at the information level.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/generic/RecordFields.h"

namespace jiffy {

struct SpriteEntry {
    std::string name;    // the key, case-sensitive
    std::string sprite;  // asset key of the image
    static void Fields(RecordFields<SpriteEntry>& f) {
        f("name", &SpriteEntry::name)("sprite", &SpriteEntry::sprite);
    }
};

class SpriteTable {
public:
    SpriteTable() = default;
    explicit SpriteTable(const std::vector<SpriteEntry>& entries);

    const SpriteEntry* Get(const std::string& name) const;
    void Add(const std::string& name, const SpriteEntry& entry);

private:
    std::unordered_map<std::string, SpriteEntry> index_;
};

}  // namespace jiffy
