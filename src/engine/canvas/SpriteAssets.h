#pragma once
// Teaches an asset store to load sprites. A sprite key names a texture, or a description
// "<key>.sprite.json" that cuts a region out of one and gives its slicing borders:
//   { "texture": "art/ui/atlas", "rect": [0, 64, 96, 96], "border": [36, 36, 36, 36], "pixelsPerUnit": 1 }
// ("rect" in pixels from the bottom-left, default the whole texture; every key optional).
#include <functional>
#include <string>

#include "engine/render/RenderTypes.h"

namespace eng {

class AssetStore;

// Gives the texture of a texture key (kNoTexture when there is none); the renderer loads them.
using TextureResolver = std::function<TextureId(const std::string& textureKey)>;

void RegisterSpriteAssets(AssetStore& store, TextureResolver textures, const TextureStore& sizes);

}  // namespace eng
