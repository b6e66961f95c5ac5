#pragma once
// The game's registry of animated models by name: each model file is loaded through the asset store
// (at once, or one at a time from a preload list over the following frames), prepared with its clip
// lengths, and kept in a persistent or a scoped set that can be released apart.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/app/LoadedAsset.h"
#include "core/generic/SingletonBehaviour.h"
#include "engine/assets/AssetStore.h"

namespace jiffy {

struct AssetRequest {
    std::string name;
    int persistent = 0;
};

class AssetLibrary : public SingletonBehaviour<AssetLibrary> {
public:
    static constexpr const char* kKeyPrefix = "models/";
    static constexpr int kPersistent = 0, kScoped = 1;

    void Awake() override;
    void Update() override;

    // The model of that name, loaded now when it is not yet registered (then as scoped); null, with
    // an error naming the key, when it does not load.
    std::shared_ptr<const LoadedAsset> Load(const std::string& name);
    // The persistent set's model under the key, else the scoped set's.
    std::shared_ptr<const LoadedAsset> Find(const std::string& key) const;
    // A key already registered keeps its model (logged at the information level).
    void Register(const std::string& key, std::shared_ptr<const LoadedAsset> asset, bool persistent);
    static std::string BuildKey(const std::string& name) { return kKeyPrefix + name; }

    void AddToPreload(const std::string& name, bool persistent);
    bool IsPreloadDone() const { return cursor_ >= static_cast<int>(preload_.size()); }
    int PreloadCount() const { return static_cast<int>(preload_.size()); }
    float PreloadProgress() const;

    void ReleaseScoped() { Release(kScoped); }
    void ReleasePersistent() { Release(kPersistent); }
    void ReleaseAll() {
        ReleasePersistent();
        ReleaseScoped();
    }

private:
    using Cache = std::unordered_map<std::string, std::shared_ptr<const LoadedAsset>>;

    eng::Routine PreloadRoutine();
    void Release(int which);
    void Accept(const std::string& name, const std::shared_ptr<const LoadedAsset>& asset, bool persistent);

    eng::AssetStore* assets_ = nullptr;
    std::unordered_map<std::string, eng::AsyncLoad<LoadedAsset>> handles_;  // by asset name
    std::array<Cache, 2> caches_;                                           // by asset key
    std::vector<AssetRequest> preload_;
    int cursor_ = 0;
    bool preloading_ = false;
};

}  // namespace jiffy
