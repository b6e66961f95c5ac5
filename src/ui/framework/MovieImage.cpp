/*
 * Each LateUpdate looks up the player and the image afresh and gives the image a new sprite when
 * the player's texture has changed.
 */
#include "ui/framework/MovieImage.h"

#include <memory>

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"

namespace jiffy {

void MovieImage::LateUpdate() {
    auto* player = Object().GetComponentInParent<eng::VideoPlayer>();
    auto* image = Object().GetComponent<eng::Image>();
    if (!player || !image) return;
    eng::TextureId texture = player->Texture();
    // Until the player has a texture, the image keeps its present sprite.
    if (texture == eng::kNoTexture || texture == shownTexture_) return;
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->texture = texture;
    // The sprite takes the movie's size, which carries its aspect.
    sprite->size = glm::vec2(player->Size());
    // Movie rows run from the top of the picture down.
    sprite->uvMin = {0, 1};
    sprite->uvMax = {1, 0};
    image->SetSprite(sprite);
    shownTexture_ = texture;
}

JIFFY_COMPONENT(MovieImage)

}  // namespace jiffy
