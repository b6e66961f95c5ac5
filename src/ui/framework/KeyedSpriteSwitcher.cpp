/*
 * Pairs the base class's keys with sprites by index and applies the match at Start and whenever
 * the base reports a changed key.
 */
#include "ui/framework/KeyedSpriteSwitcher.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void KeyedSpriteSwitcher::Fields(eng::FieldList<KeyedSpriteSwitcher>& f) {
    f.Base<KeyedSwitcher>()("keys", &KeyedSwitcher::keys);
    f("sprites", &KeyedSpriteSwitcher::sprites);
    f.Base<KeyedSwitcher>()("currentKey", &KeyedSwitcher::currentKey);
}

void KeyedSpriteSwitcher::Start() {
    image_ = Object().GetComponent<eng::Image>();
    started_ = true;
    Apply();
}

void KeyedSpriteSwitcher::Update() {
    // Before Start the image has not been looked up, so key changes wait until then.
    if (started_ && KeyChanged()) Apply();
}

void KeyedSpriteSwitcher::Apply() {
    // The sprite count is passed to the lookup; when it yields no index, the image keeps its
    // sprite.
    if (const auto i = LookUp(sprites.size())) {
        if (eng::Image* image = image_.Get()) image->sprite = sprites[*i];
    }
}

JIFFY_COMPONENT(KeyedSpriteSwitcher)

}  // namespace jiffy
