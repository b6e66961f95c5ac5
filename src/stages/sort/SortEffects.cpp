/*
 * Loads an effect prefab by key through the asset store of the anchor's world and spawns it below
 * the anchor.
 */
#include "stages/sort/SortEffects.h"

#include "core/app/GameObjectUtil.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {

eng::GameObject* SortEffects::SpawnUnder(eng::GameObject* anchor, const std::string& key) {
    if (!anchor) return nullptr;
    eng::AssetStore* assets = anchor->GetWorld().Service<eng::AssetStore>();
    if (!assets) return nullptr;
    std::string error;
    // TryLoad reports failure through error, so a missing effect costs a warning and the puzzle
    // plays on without it.
    std::shared_ptr<const eng::Prefab> p = assets->TryLoad<eng::Prefab>(key, error);
    if (!p) {
        eng::Log::Warning("SortEffects: {} did not load: {}", key, error);
        return nullptr;
    }
    return GameObjectUtil::Spawn(p.get(), anchor);
}

}  // namespace jiffy
