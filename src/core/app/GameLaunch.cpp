#include "core/app/GameLaunch.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/platform/Host.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "save/file/SaveFileManager.h"

namespace jiffy {
namespace {

constexpr const char* kLayersFile = "config/layers.json";
constexpr const char* kFirstScene = "scenes/first";

bool LoadLayers(eng::AssetStore& assets, std::string& error) {
    auto text = assets.ReadText(kLayersFile, &error);
    if (!text) return false;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        error = std::string("content/") + kLayersFile + ": expected {\"layers\": [names]}";
        return false;
    }
    std::vector<std::string> names;
    for (const auto& n : j["layers"]) {
        if (!n.is_string()) {
            error = std::string("content/") + kLayersFile + ": /layers: layer names are strings";
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    eng::LayerNames::Set(std::move(names));
    return true;
}

}  // namespace

bool LaunchGame(eng::Host& host, const LaunchOptions& options, std::string& error) {
    if (!LoadLayers(host.Assets(), error)) return false;
    SaveFileManager::SetPersistentDataPath(options.dataFolder);
    SaveFileManager::SetContentFolder(host.Assets().ContentRoot());
    std::string loadError;
    auto first = host.Assets().TryLoad<eng::Prefab>(kFirstScene, loadError);
    if (!first) {
        error = loadError;
        return false;
    }
    if (!first->InstantiateScene(host.GetWorld(), "first")) {
        error = std::string("content/") + kFirstScene + ".json could not be built";
        return false;
    }
    return true;
}

GameProbe Probe(eng::World&) {
    // The game manager does not exist yet: nothing to report beyond the defaults.
    return {};
}

bool EnterStage(eng::Host&, const std::string& kind, int number, std::string& error) {
    error = "stage " + kind + " " + std::to_string(number) + " does not exist yet";
    return false;
}

}  // namespace jiffy
