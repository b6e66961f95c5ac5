/*
 * Takes its sprite from the GlyphSets lookup at Start, and again when the device kind differs from
 * shownKind_. A changed action needs a forced Refresh to show before that.
 */
#include "ui/framework/GlyphPrompt.h"

#include "core/app/GameManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/framework/GlyphSets.h"

namespace jiffy {

std::string GlyphPrompt::SpriteFor(const eng::AssetStore& assets, int deviceKind, const std::string& action) {
    return GlyphSets::SpriteFor(assets, deviceKind, action);
}

void GlyphPrompt::Refresh(bool force) {
    const int kind = GameManager::GetInputDeviceType();
    if (!force && kind == shownKind_) return;
    // Recorded before the checks below, so a missing store or image is not tried again until the
    // kind changes or a refresh is forced.
    shownKind_ = kind;
    const eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    eng::Image* image = Object().GetComponent<eng::Image>();
    if (!assets || !image) return;
    // Without a glyph the image keeps its previous sprite.
    if (std::string sprite = SpriteFor(*assets, kind, action); !sprite.empty()) image->sprite = sprite;
}

JIFFY_COMPONENT(GlyphPrompt)

}  // namespace jiffy
