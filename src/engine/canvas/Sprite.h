#pragma once
// A picture for images: a region of a texture, its size in pixels and the borders (left, bottom,
// right, top, in pixels) that stay unstretched when it is sliced. Sprites are loaded by key from the
// world's asset store, or through a loader that the host installs in its place.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"

namespace eng {

struct Sprite {
    TextureId texture = kNoTexture;
    // Texture coordinates of the picture's lower-left and upper-right corners. Textures written bottom
    // row first (glyph pages) have uvMin.y < uvMax.y; textures written top row first get the v range
    // reversed, which every image mode follows.
    glm::vec2 uvMin{0}, uvMax{1};
    glm::vec2 size{0};        // pixels
    glm::vec4 border{0};      // left, bottom, right, top, in pixels
    float pixelsPerUnit = 1;  // sprite pixels per canvas unit

    float Aspect() const { return size.y > 0 ? size.x / size.y : 1; }
};

using SpriteLoader = std::function<std::shared_ptr<const Sprite>(const std::string& key)>;

class World;

class SpriteLibrary {
public:
    // Takes the place of the asset store (tests, tools); an empty loader gives the store back.
    static void SetLoader(SpriteLoader loader);
    // Null (and one logged error) when the key is unknown or nothing can load sprites.
    static std::shared_ptr<const Sprite> Load(const World& world, const std::string& key);
};

}  // namespace eng
