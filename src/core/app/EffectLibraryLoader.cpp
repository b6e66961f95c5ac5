#include "core/app/EffectLibraryLoader.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace jiffy {

void EffectLibraryLoader::Awake() {
    auto* assets = GetWorld().Service<eng::AssetStore>();
    if (!assets) {
        loaded_ = true;  // nothing to load from: no effects
        return;
    }
    assets->RegisterLoader<NamedPrefabTable>(&NamedPrefabTable::Load);
    load_ = assets->LoadAsync<NamedPrefabTable>(kTableKey);
}

void EffectLibraryLoader::Update() {
    if (loaded_ || !load_.IsDone()) return;
    if (load_.Succeeded()) table_ = load_.Result();  // a failure was logged by the store
    loaded_ = true;
}

JIFFY_COMPONENT(EffectLibraryLoader)

}  // namespace jiffy
