/*
 * Looks up the current key's position in the key list and gives the sprite renderer the texture
 * key at the same position. The inherited key test decides when an update repeats this.
 */
#include "stages/actors/KeyedSpriteRendererSwitcher.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(KeyedSpriteRendererSwitcher)

void KeyedSpriteRendererSwitcher::Fields(eng::FieldList<KeyedSpriteRendererSwitcher>& f) {
    f.Base<KeyedSwitcher>()("keys", &KeyedSwitcher::keys);
    f("sprites", &KeyedSpriteRendererSwitcher::sprites);
    f.Base<KeyedSwitcher>()("key", &KeyedSwitcher::currentKey);
}

void KeyedSpriteRendererSwitcher::Start() {
    // The renderer must be found before Apply, which writes through this handle.
    renderer_ = Object().GetComponent<eng::SpriteRenderer>();
    Apply();
}

void KeyedSpriteRendererSwitcher::Update() {
    if (KeyChanged()) Apply();
}

void KeyedSpriteRendererSwitcher::Apply() {
    // When the lookup yields no index, the sprite keeps the texture it has.
    if (const auto i = LookUp(sprites.size())) {
        if (eng::SpriteRenderer* r = renderer_.Get()) r->texture = sprites[*i];
    }
}

}  // namespace jiffy
