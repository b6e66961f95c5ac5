#pragma once
// A list of named entries read by position. A negative position is a caller error that is logged and
// read as 0; a position past the end finds nothing.
#include <string>
#include <vector>

#include "engine/scene/Log.h"

namespace jiffy {

template <typename TEntry>
class IndexedTableAsset {
public:
    std::vector<TEntry> items;

    const TEntry* Get(int index) const {
        if (index < 0) {
            eng::Log::Error("IndexedTableAsset: position {} read as 0 ({})", index,
                            items.empty() ? std::string("empty") : items.front().name);
            index = 0;
        }
        if (index >= static_cast<int>(items.size())) return nullptr;
        return &items[index];
    }
};

}  // namespace jiffy
