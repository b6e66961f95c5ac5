#include "stages/actors/KeyedSpriteRendererSwitcher.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(KeyedSpriteRendererSwitcher)

void KeyedSpriteRendererSwitcher::Fields(eng::FieldList<KeyedSpriteRendererSwitcher>& f) {
    f("keys", &KeyedSpriteRendererSwitcher::keys)("sprites", &KeyedSpriteRendererSwitcher::sprites)(
        "key", &KeyedSpriteRendererSwitcher::currentKey);
}

void KeyedSpriteRendererSwitcher::Start() {
    renderer_ = Object().GetComponent<eng::SpriteRenderer>();
    Apply();
}

void KeyedSpriteRendererSwitcher::Update() {
    if (!applied_ || appliedKey_ != currentKey) Apply();
}

void KeyedSpriteRendererSwitcher::Apply() {
    const size_t n = std::min(keys.size(), sprites.size());
    eng::SpriteRenderer* r = renderer_.Get();
    for (size_t i = 0; r && i < n; ++i) {
        if (keys[i] != currentKey) continue;
        r->texture = sprites[i];
        break;
    }
    applied_ = true;
    appliedKey_ = currentKey;
}

}  // namespace jiffy
