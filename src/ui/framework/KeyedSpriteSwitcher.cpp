#include "ui/framework/KeyedSpriteSwitcher.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void KeyedSpriteSwitcher::Fields(eng::FieldList<KeyedSpriteSwitcher>& f) {
    f("keys", &KeyedSpriteSwitcher::keys)("sprites", &KeyedSpriteSwitcher::sprites)(
        "currentKey", &KeyedSpriteSwitcher::currentKey);
}

void KeyedSpriteSwitcher::Start() {
    image_ = Object().GetComponent<eng::Image>();
    started_ = true;
    Apply();
}

void KeyedSpriteSwitcher::Update() {
    if (started_ && (!appliedKey_ || *appliedKey_ != currentKey)) Apply();
}

void KeyedSpriteSwitcher::Apply() {
    if (keys.empty()) return;  // tried again next frame
    ++walks_;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != currentKey) continue;
        if (eng::Image* image = image_.Get(); image && i < sprites.size()) image->sprite = sprites[i];
        break;
    }
    appliedKey_ = currentKey;
}

JIFFY_COMPONENT(KeyedSpriteSwitcher)

}  // namespace jiffy
