#pragma once
// A textured, tinted rectangle in the world, in its object's x-y plane or turned to face the camera
// (a billboard). Drawn in the transparent pass, back to front, after the opaque meshes.
#include <glm/glm.hpp>

#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

enum class SpriteFacing : uint8_t { Object, Camera, CameraUpright };

class SpriteRenderer : public Component {
public:
    std::string texture;  // texture key; empty draws a plain rectangle of the colour
    glm::vec4 color{1};
    glm::vec2 size{1};             // world units, before the object's scale
    glm::vec2 pivot{0.5f};         // the point of the rectangle at the object's position, 0..1
    glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height of the texture to show
    bool flipX = false, flipY = false;
    SpriteFacing facing = SpriteFacing::Object;
    BlendMode blend = BlendMode::Alpha;
    int sortingOrder = 0;  // higher draws later at equal distance

    // Out of line, so that whatever uses the type links its .cpp and with it the registration.
    ~SpriteRenderer() override;
    static void Fields(FieldList<SpriteRenderer>& f);

    // Set by code for textures that have no key (a movie frame, a render of text).
    void SetTextureId(TextureId id) { textureId_ = id; }
    TextureId TextureIdOverride() const { return textureId_; }

private:
    TextureId textureId_ = kNoTexture;
};

}  // namespace eng
