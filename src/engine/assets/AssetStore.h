#pragma once
// Loads content by key, once, and keeps it for the run. A key is a path below the content folder
// without its extension ("prefabs/ui/button"); each asset type registers the loader that turns the
// file into an object. Asynchronous loads complete on the next Pump, so play stays deterministic.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class AssetStore;
class Prefab;

template <typename T>
using AssetLoader =
    std::function<std::shared_ptr<const T>(AssetStore&, const std::string& key, std::string& error)>;

// The state of one asynchronous load.
template <typename T>
class AsyncLoad {
public:
    struct State {
        bool done = false;
        std::shared_ptr<const T> result;
        std::string error;
    };
    AsyncLoad() = default;
    explicit AsyncLoad(std::shared_ptr<State> s) : state_(std::move(s)) {}
    bool Valid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->done; }
    bool Succeeded() const { return IsDone() && state_->result; }
    const std::shared_ptr<const T>& Result() const { return state_->result; }
    const std::string& Error() const { return state_->error; }

private:
    std::shared_ptr<State> state_;
};

class AssetStore {
public:
    explicit AssetStore(std::string contentRoot);

    const std::string& ContentRoot() const { return root_; }
    // Full path of a content file (key with extension, "config/layers.json"); keys may not leave the folder.
    std::optional<std::string> PathOf(const std::string& fileKey) const;
    std::optional<std::string> ReadText(const std::string& fileKey, std::string* error = nullptr) const;
    std::optional<std::vector<unsigned char>> ReadBytes(const std::string& fileKey,
                                                        std::string* error = nullptr) const;
    // Keys of the files below a content folder with the given extension, without it, sorted.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    template <typename T>
    void RegisterLoader(AssetLoader<T> loader) {
        loaders_[std::type_index(typeid(T))] = std::move(loader);
    }

    // Loads at once (or returns the cached object); logs one error naming the key on failure.
    template <typename T>
    std::shared_ptr<const T> Load(const std::string& key) {
        std::string error;
        auto r = TryLoad<T>(key, error);
        if (!r) LogFailure(key, error);
        return r;
    }

    // As Load, but silent: the error comes back to the caller.
    template <typename T>
    std::shared_ptr<const T> TryLoad(const std::string& key, std::string& error);

    // Starts a load that completes on the next Pump (or at once when already cached).
    template <typename T>
    AsyncLoad<T> LoadAsync(const std::string& key);

    // Drops the store's own reference to a loaded asset: holders keep theirs, and the next load of
    // the key reads the file again.
    template <typename T>
    void Release(const std::string& key) {
        cache_.erase(std::make_pair(std::type_index(typeid(T)), key));
    }

    // Completes the asynchronous loads started before this call. The host calls it once a frame.
    void Pump();
    bool Busy() const { return !pending_.empty(); }

    // Load<Prefab>, for callers that do not include the prefab header.
    std::shared_ptr<const Prefab> LoadPrefab(const std::string& key);

private:
    static void LogFailure(const std::string& key, const std::string& error);
    std::shared_ptr<const Prefab> ParsePrefab(const std::string& key, std::string& error);

    std::string root_;
    std::map<std::type_index, std::any> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::set<std::string> loadingPrefabs_;
    std::vector<std::function<void()>> pending_;
};

template <typename T>
std::shared_ptr<const T> AssetStore::TryLoad(const std::string& key, std::string& error) {
    auto id = std::make_pair(std::type_index(typeid(T)), key);
    if (auto it = cache_.find(id); it != cache_.end()) return std::static_pointer_cast<const T>(it->second);
    auto lit = loaders_.find(std::type_index(typeid(T)));
    if (lit == loaders_.end()) {
        error = std::string("no loader for this kind of asset");
        return nullptr;
    }
    auto& loader = std::any_cast<AssetLoader<T>&>(lit->second);
    std::shared_ptr<const T> result = loader(*this, key, error);
    if (result) cache_[id] = result;
    return result;
}

template <typename T>
AsyncLoad<T> AssetStore::LoadAsync(const std::string& key) {
    auto state = std::make_shared<typename AsyncLoad<T>::State>();
    pending_.push_back([this, key, state] {
        state->result = TryLoad<T>(key, state->error);
        if (!state->result) LogFailure(key, state->error);
        state->done = true;
    });
    return AsyncLoad<T>(state);
}

}  // namespace eng
