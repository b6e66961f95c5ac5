#pragma once
// The mouse cursors the game can show, searched by name in list order (no index: the list is short).
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace jiffy {

struct CursorEntry {
    std::string name;
    std::string texture;      // asset key of the cursor image
    glm::vec2 hotspot{0, 0};  // pixels from the image's top left
};

class CursorSetAsset {
public:
    std::vector<CursorEntry> items;

    // The first entry whose name equals `name` exactly; null when none does.
    const CursorEntry* Get(const std::string& name) const {
        for (const CursorEntry& e : items) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
};

}  // namespace jiffy
