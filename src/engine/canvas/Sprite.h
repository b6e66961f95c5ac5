#pragma once
// A picture for images: a region of a texture, its size in pixels and the borders (left, bottom,
// right, top, in pixels) that stay unstretched when it is sliced. Sprites are loaded by key through
// one loader that the host installs (the asset store).
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"

namespace eng {

struct Sprite {
    TextureId texture = kNoTexture;
    glm::vec2 uvMin{0}, uvMax{1};
    glm::vec2 size{0};        // pixels
    glm::vec4 border{0};      // left, bottom, right, top, in pixels
    float pixelsPerUnit = 1;  // sprite pixels per canvas unit

    float Aspect() const { return size.y > 0 ? size.x / size.y : 1; }
};

using SpriteLoader = std::function<std::shared_ptr<const Sprite>(const std::string& key)>;

class SpriteLibrary {
public:
    static void SetLoader(SpriteLoader loader);
    // Null (and one logged error) when the key is unknown or no loader is installed.
    static std::shared_ptr<const Sprite> Load(const std::string& key);
};

}  // namespace eng
