/*
 * Awake has the sheets registered, then Update compares the kind from ShownKind with AppliedKind
 * and renames the text's sheet on a change. Going from no pad (0) to keyboard (5) changes nothing,
 * as both map to 5.
 */
#include "ui/framework/InputGlyphSpriteSelector.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/GlyphSets.h"

namespace jiffy {

void InputGlyphSpriteSelector::Awake() {
    text_ = Object().GetComponent<eng::Text>();
    // The first selector of a run registers the sheets with the text engine.
    GlyphSets::RegisterSheets(GetWorld());
}

void InputGlyphSpriteSelector::Refresh() {
    eng::Text* text = text_.Get();
    if (!text || !AppRoot::Exists()) return;
    const int kind = GlyphSets::ShownKind(GameManager::GetInputDeviceType());
    // The flag makes the first pass write the sheet whatever AppliedKind holds.
    if (refreshed_ && kind == AppliedKind) return;
    refreshed_ = true;
    AppliedKind = kind;
    text->sprites = GlyphSets::SheetName(kind);
}

JIFFY_COMPONENT(InputGlyphSpriteSelector)

}  // namespace jiffy
