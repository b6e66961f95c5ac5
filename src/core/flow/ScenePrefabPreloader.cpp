#include "core/flow/ScenePrefabPreloader.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {

void ScenePrefabPreloader::Update() {
    if (busy_ || !queue_.HasPending()) return;
    busy_ = true;
    StartRoutine(PreloadRoutine());
}

eng::Routine ScenePrefabPreloader::PreloadRoutine() {
    SceneId id = queue_.Dequeue();
    co_await eng::NextFrame{};
    std::string error = "no asset store";
    auto* assets = GetWorld().Service<eng::AssetStore>();
    // The store keeps what it loaded, so the scene-prefab loader finds it there later.
    if (!assets || !assets->TryLoad<eng::Prefab>(ScenePrefabKey(id), error))
        eng::Log::Error("ScenePrefabLoader: the screen {} could not be loaded: {}", SceneIdName(id), error);
    busy_ = false;
}

}  // namespace jiffy
