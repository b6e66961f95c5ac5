/*
 * Registers the component and binds its public fields to text names, the two enums as words; the
 * texture id set by code has no entry here.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace eng {

JIFFY_COMPONENT(SpriteRenderer)

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::Fields(FieldList<SpriteRenderer>& f) {
    f("texture", &SpriteRenderer::texture)("color", &SpriteRenderer::color)("size", &SpriteRenderer::size);
    f("pivot", &SpriteRenderer::pivot)("uvRect", &SpriteRenderer::uvRect)("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY)("sortingOrder", &SpriteRenderer::sortingOrder);
    // An enum value is named only by its pair in this list, so a new SpriteFacing needs one too.
    f.Enum("facing", &SpriteRenderer::facing,
           {{"object", SpriteFacing::Object},
            {"camera", SpriteFacing::Camera},
            {"cameraUpright", SpriteFacing::CameraUpright}});
    f.Enum("blend", &SpriteRenderer::blend,
           {{"alpha", BlendMode::Alpha},
            {"additive", BlendMode::Additive},
            {"premultiplied", BlendMode::Premultiplied}});
}

}  // namespace eng
