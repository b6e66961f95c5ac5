/*
 * Binds the interface configuration's content keys to its members and builds the sprite tables on
 * demand. The four getters share Table, each handing it its own cache and list.
 */
#include "core/data/KeyedListsAsset.h"

namespace jiffy {

void KeyedListsAsset::Fields(RecordFields<KeyedListsAsset>& f) {
    using K = KeyedListsAsset;
    f("skyboxMaterials", &K::skyboxMaterials)("fogColor", &K::fogColor)("fogDensity", &K::fogDensity)(
        "spriteListA", &K::spriteListA)("spriteListB", &K::spriteListB)("spriteListC", &K::spriteListC)(
        "spriteListD", &K::spriteListD)("volumeCurve", &K::volumeCurve)(
        "tickerScrollSpeed", &K::tickerScrollSpeed)("resultsDelay", &K::resultsDelay)(
        "medalLeadDelay", &K::medalLeadDelay)("medalDelay", &K::medalDelay)("loadingPrefab",
                                                                            &K::loadingPrefab);
}

const SpriteTable& KeyedListsAsset::Table(std::shared_ptr<SpriteTable>& cache,
                                          const std::vector<SpriteEntry>& list) {
    // Built from the list as it stands at the first call; later changes to the list do not reach
    // the table, so loading must come first.
    if (!cache) cache = std::make_shared<SpriteTable>(list);
    return *cache;
}

}  // namespace jiffy
