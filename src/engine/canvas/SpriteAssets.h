#pragma once
// Teaches an asset store to load sprites. A sprite key names a texture, or a description
// "<key>.sprite.json" that cuts a region out of one and gives its slicing borders:
//   { "texture": "art/ui/atlas", "rect": [0, 64, 96, 96], "border": [36, 36, 36, 36], "pixelsPerUnit": 1 }
// ("rect" in pixels from the bottom-left, default the whole texture; every key optional).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/RenderTypes.h"

namespace eng {

class AssetStore;

// Gives the texture of a texture key (kNoTexture when there is none); the renderer loads them.
using TextureResolver = std::function<TextureId(const std::string& textureKey)>;

// How the resolver's textures hold their rows: bottom row first (v = 0 at the picture's bottom, as
// sprites expect) or top row first (pictures uploaded as decoded), whose sprites get a flipped v range.
enum class TextureRows : uint8_t { BottomFirst, TopFirst };

void RegisterSpriteAssets(AssetStore& store, TextureResolver textures, const TextureStore& sizes,
                          TextureRows rows);

}  // namespace eng
