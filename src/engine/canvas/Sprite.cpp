#include "engine/canvas/Sprite.h"

#include "engine/scene/Log.h"

namespace eng {

namespace {
SpriteLoader& Loader() {
    static SpriteLoader loader;
    return loader;
}
}  // namespace

void SpriteLibrary::SetLoader(SpriteLoader loader) {
    Loader() = std::move(loader);
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(const std::string& key) {
    if (!Loader()) {
        Log::Error("sprite \"{}\": no sprite loader is installed", key);
        return nullptr;
    }
    auto sprite = Loader()(key);
    if (!sprite) Log::Error("sprite \"{}\": not found", key);
    return sprite;
}

}  // namespace eng
