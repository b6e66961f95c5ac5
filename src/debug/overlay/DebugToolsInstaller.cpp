// Development builds register the overlay's installer when the program starts: the launch then adds
// the overlay prefab below the first scene's singletons. A release build has no such module.
#include "core/app/DebugToolsLink.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

constexpr const char* kOverlayPrefab = "debug/overlay";

void InstallOverlay(eng::GameObject& root) {
    auto* assets = root.GetWorld().Service<eng::AssetStore>();
    if (!assets) return;
    std::string error;
    auto prefab = assets->TryLoad<eng::Prefab>(kOverlayPrefab, error);
    if (!prefab) {
        eng::Log::Error("debug overlay: {}", error);
        return;
    }
    if (!prefab->Instantiate(root.GetWorld(), &root)) eng::Log::Error("debug overlay: could not be built");
}

[[maybe_unused]] const bool registered = [] {
    DebugToolsLink::SetInstaller(&InstallOverlay);
    return true;
}();

}  // namespace
}  // namespace jiffy
