/*
 * Keeps prepared models in two sets of shared pointers, filled by two paths that end in Register.
 * Load answers at once from the sets, from a finished handle or from the store. AddToPreload only
 * queues a name; Update then starts a single PreloadRoutine, which moves cursor_ through the list
 * over the following frames. Awake must run first, because both paths need the store it looks up.
 */
#include "core/app/AssetLibrary.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

void AssetLibrary::Awake() {
    assets_ = GetWorld().Service<eng::AssetStore>();
    if (!assets_) return;
    // The store keeps what it loads as it is, so the model is named and prepared inside its load.
    eng::World* world = &GetWorld();
    assets_->RegisterLoader<LoadedAsset>([world](eng::AssetStore& store, const std::string& key,
                                                 std::string& error) -> std::shared_ptr<const LoadedAsset> {
        std::shared_ptr<LoadedAsset> asset = LoadedAsset::Read(store, key, error);
        if (!asset) return nullptr;
        // Cuts the "models/" prefix off again, so the name matches the one handles_ is keyed by;
        // Release relies on that.
        asset->name = key.substr(std::string(kKeyPrefix).size());
        if (auto* animation = world->Service<eng::AnimationSystem>()) asset->Prepare(animation->Library());
        return asset;
    });
}

std::shared_ptr<const LoadedAsset> AssetLibrary::Find(const std::string& key) const {
    for (const Cache& cache : caches_)
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    return nullptr;
}

void AssetLibrary::Register(const std::string& key, std::shared_ptr<const LoadedAsset> asset,
                            bool persistent) {
    // Only the chosen set is checked for the key, so a model may be in both; Find then returns the
    // persistent one.
    Cache& cache = caches_[persistent ? kPersistent : kScoped];
    if (!cache.emplace(key, std::move(asset)).second)
        eng::Log::Info("AssetLibrary: '{}' is already registered; the first stays", key);
}

void AssetLibrary::Accept(const std::string& name, const std::shared_ptr<const LoadedAsset>& asset,
                          bool persistent) {
    const std::string key = BuildKey(name);
    if (asset)
        Register(key, asset, persistent);
    else
        eng::Log::Error("AssetLibrary: '{}' gave no model", key);
}

std::shared_ptr<const LoadedAsset> AssetLibrary::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string key = BuildKey(name);
    if (auto found = Find(key)) return found;
    eng::Log::Info("AssetLibrary: loading '{}'", key);
    if (!assets_) {
        eng::Log::Error("AssetLibrary: no asset store to load '{}' from", key);
        return nullptr;
    }
    std::shared_ptr<const LoadedAsset> result;
    // Reuses the result of a finished load. A preload still under way is not waited for; the store
    // is asked directly instead.
    if (auto it = handles_.find(name); it != handles_.end() && it->second.IsDone()) {
        result = it->second.Result();
    } else {
        // A load at once: the store answers from its cache or reads the file now.
        std::string error;
        result = assets_->TryLoad<LoadedAsset>(key, error);
        if (!error.empty()) eng::Log::Error("AssetLibrary: '{}': {}", key, error);
        auto state = std::make_shared<eng::AsyncLoad<LoadedAsset>::State>();
        state->done = true;
        state->result = result;
        state->error = error;
        // Kept even when the result is null, so a later Load of the name finds a finished handle
        // and does not ask the store again.
        handles_[name] = eng::AsyncLoad<LoadedAsset>(state);
    }
    if (result)
        Register(key, result, false);
    else
        eng::Log::Error("AssetLibrary: '{}' gave no model", key);
    return result;
}

void AssetLibrary::AddToPreload(const std::string& name, bool persistent) {
    // Skips registered models only. A name queued twice is caught later, when PreloadRoutine finds
    // it registered.
    if (Find(BuildKey(name))) return;
    preload_.push_back({name, persistent ? 1 : 0});
}

float AssetLibrary::PreloadProgress() const {
    if (preload_.empty()) return 1.0f;
    // With the cursor at 3 of 4 requests this gives 0.75. It counts requests dealt with, failed
    // ones included.
    return static_cast<float>(cursor_) / static_cast<float>(preload_.size());
}

void AssetLibrary::Update() {
    if (preloading_) return;
    const int count = static_cast<int>(preload_.size());
    if (cursor_ != 0 && cursor_ == count) {
        // The last batch is done; requests added from now on start a new one.
        preload_.clear();
        cursor_ = 0;
        return;
    }
    if (cursor_ >= count) return;
    // Set before the start because the routine itself clears it at its end.
    preloading_ = true;
    StartRoutine(PreloadRoutine());
}

eng::Routine AssetLibrary::PreloadRoutine() {
    // The size is read again on every pass, so requests added while the routine waits join this
    // batch.
    while (cursor_ < static_cast<int>(preload_.size())) {
        // A copy, not a reference: AddToPreload may grow the vector during the wait below and move
        // its elements.
        const AssetRequest request = preload_[static_cast<size_t>(cursor_)];
        const std::string key = BuildKey(request.name);
        if (Find(key) || !assets_) {
            if (!assets_) eng::Log::Error("AssetLibrary: no asset store to preload '{}' from", key);
            ++cursor_;
            continue;
        }
        eng::Log::Info("AssetLibrary: preloading '{}'", key);
        eng::AsyncLoad<LoadedAsset> load = assets_->LoadAsync<LoadedAsset>(key);
        while (!load.IsDone()) co_await eng::NextFrame{};
        if (!load.Succeeded()) {
            eng::Log::Error("AssetLibrary: preloading '{}' failed", key);
        } else {
            handles_[request.name] = load;
            Accept(request.name, load.Result(), request.persistent != 0);
        }
        // Advances after a failure too, so one bad name does not hold up the rest.
        ++cursor_;
    }
    preloading_ = false;
}

void AssetLibrary::Release(int which) {
    for (const auto& [key, asset] : caches_[static_cast<size_t>(which)]) {
        // Handles are kept by name, the sets by key: the model knows its name.
        const std::string name = asset ? asset->name : key.substr(std::string(kKeyPrefix).size());
        // Drops the store's entry and the handle as well as the set's pointer. A caller still
        // holding the shared pointer keeps its model alive.
        if (assets_) assets_->Release<LoadedAsset>(key);
        handles_.erase(name);
    }
    // Emptied only after the loop, which still needs the keys and names.
    caches_[static_cast<size_t>(which)] = Cache{};
}

JIFFY_COMPONENT(AssetLibrary)

}  // namespace jiffy
