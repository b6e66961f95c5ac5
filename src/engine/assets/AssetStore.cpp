/*
 * Reads content files below one root folder and runs the queued asynchronous loads. Keys pass
 * through PathOf before a file is opened or a folder listed. Prefabs have a loader registered by
 * the constructor; it calls back into the store for nested prefabs, so a load can recurse.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace fs = std::filesystem;

AssetStore::AssetStore(std::string contentRoot) : root_(std::move(contentRoot)) {
    RegisterLoader<Prefab>([](AssetStore& store, const std::string& key, std::string& error) {
        return store.ParsePrefab(key, error);
    });
}

std::optional<std::string> AssetStore::PathOf(const std::string& fileKey) const {
    fs::path rel(fileKey);
    if (fileKey.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel) {
        // A ".." part is refused wherever it stands, so "a/../b" fails even though it would end up
        // inside the folder.
        if (part == "..") return std::nullopt;
    }
    return (fs::path(root_) / rel).string();
}

std::optional<std::string> AssetStore::ReadText(const std::string& fileKey, std::string* error) const {
    auto bytes = ReadBytes(fileKey, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<unsigned char>> AssetStore::ReadBytes(const std::string& fileKey,
                                                                std::string* error) const {
    auto path = PathOf(fileKey);
    if (!path) {
        if (error) *error = "content/" + fileKey + ": not a content key";
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        if (error) *error = "content/" + fileKey + ": missing";
        return std::nullopt;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return data;
}

std::vector<std::string> AssetStore::List(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> keys;
    auto base = PathOf(folder);
    if (!base || !fs::is_directory(*base)) return keys;
    for (const auto& entry : fs::recursive_directory_iterator(*base)) {
        // The extension is compared with its dot, so callers pass ".json" rather than "json".
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // Relative to the root, not to the folder asked for: listing "prefabs" gives
        // "prefabs/ui/button", a key Load accepts.
        fs::path rel = fs::relative(entry.path(), root_);
        rel.replace_extension();
        keys.push_back(rel.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::shared_ptr<const Prefab> AssetStore::LoadPrefab(const std::string& key) {
    return Load<Prefab>(key);
}

void AssetStore::Pump() {
    // The queue is taken over before it runs, so a load started by one of these callbacks waits
    // for the next Pump and does not disturb the loop.
    auto work = std::move(pending_);
    pending_.clear();
    for (auto& w : work) w();
}

void AssetStore::LogFailure(const std::string& key, const std::string& error) {
    Log::Error("cannot load \"{}\": {}", key, error);
}

std::shared_ptr<const Prefab> AssetStore::ParsePrefab(const std::string& key, std::string& error) {
    // A prefab is cached only after it is parsed. If a refers to b and b to a, the second request
    // for a misses the cache and lands here, where this set stops endless recursion.
    if (loadingPrefabs_.count(key)) {
        error = "prefab \"" + key + "\" refers to itself";
        return nullptr;
    }
    std::string fileKey = key + ".json";
    auto text = ReadText(fileKey, &error);
    if (!text) return nullptr;
    // Marked only after the file was read, so a missing file leaves no mark behind.
    loadingPrefabs_.insert(key);
    auto prefab = Prefab::Parse(
        *text, "content/" + fileKey,
        [this](const std::string& k, std::string& e) { return TryLoad<Prefab>(k, e); }, error);
    // Removed for a null result as well, or a later retry would be reported as a self-reference.
    loadingPrefabs_.erase(key);
    return prefab;
}

}  // namespace eng
