/*
 * Swaps screens one at a time: Update takes a request only while busy_ is false, and the routine
 * gets the prefab, removes the old screen and spawns the new one. The routine reads loadingId_
 * again after its wait, so that member must not change in between.
 */
#include "core/flow/ScenePrefabLoader.h"

#include "core/app/GameObjectUtil.h"
#include "core/app/GameServices.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {

void ScenePrefabLoader::Update() {
    if (busy_ || !queue_.HasPending()) return;
    loadingId_ = queue_.Dequeue();
    // Set before the routine starts, so that an Update during its wait cannot dequeue another id.
    busy_ = true;
    StartRoutine(LoadRoutine());
}

eng::Routine ScenePrefabLoader::LoadRoutine() {
    // A prefab loaded before is at hand at once; any other completes on the next frame, as an
    // asynchronous load does, and the screen on display stays until then.
    std::shared_ptr<const eng::Prefab> asset;
    std::string error = "no asset store";
    if (auto it = known_.find(loadingId_); it != known_.end()) {
        asset = it->second;
    } else {
        co_await eng::NextFrame{};
        if (auto* assets = GetWorld().Service<eng::AssetStore>())
            asset = assets->TryLoad<eng::Prefab>(ScenePrefabKey(loadingId_), error);
        // Only successful loads are remembered; a failed id is tried again when next requested.
        if (asset) known_[loadingId_] = asset;
    }
    if (!asset) {
        eng::Log::Error("ScenePrefabLoader: the screen {} could not be loaded: {}", SceneIdName(loadingId_),
                        error);
        busy_ = false;
    }
    // The old root is told while its objects still exist; the next step destroys them.
    if (eng::GameObject* old = current_.Get())
        if (auto* root = old->GetComponent<GameServices>()) root->OnSceneClosing();
    GameObjectUtil::DestroyChildren(&Object());
    currentId_ = loadingId_;
    current_ = {};
    if (asset) {
        current_ = GameObjectUtil::Spawn(asset.get(), &Object());
        busy_ = false;
    }
    co_await eng::NextFrame{};
    eng::ProcessMemory::GiveBackFreed();
}

}  // namespace jiffy
