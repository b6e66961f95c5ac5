/*
 * Fetches sprites by key: a loader installed by the host answers every request while one is set,
 * and otherwise the world's AssetStore does.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Built on first use, so it exists even if a static initialiser calls SetLoader.
SpriteLoader& Loader() {
    static SpriteLoader loader;
    return loader;
}
}  // namespace

void SpriteLibrary::SetLoader(SpriteLoader loader) {
    Loader() = std::move(loader);
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(const World& world, const std::string& key) {
    if (!Loader()) {
        if (AssetStore* store = world.Service<AssetStore>()) return store->Load<Sprite>(key);
        Log::Error("sprite \"{}\": neither an asset store nor a sprite loader is installed", key);
        return nullptr;
    }
    auto sprite = Loader()(key);
    if (!sprite) Log::Error("sprite \"{}\": not found", key);
    return sprite;
}

}  // namespace eng
