#pragma once
// The sorting stages' small interface effects (a sheen on a filled jar, a splash at the paint line, a
// glow on a column, a flash as a unit leaves or lands): canvas prefabs spawned under an anchor.
#include <string>

namespace eng {
class GameObject;
}

namespace jiffy {

struct SortEffects {
    // Null (and a warning) when the prefab does not load; null without an anchor.
    static eng::GameObject* SpawnUnder(eng::GameObject* anchor, const std::string& key);
};

}  // namespace jiffy
