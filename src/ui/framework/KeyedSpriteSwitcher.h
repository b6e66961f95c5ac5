#pragma once
// Shows one of several pictures on the image of its object, chosen by a text key that other code
// writes. A new key is applied on the next frame; an unknown key keeps the picture and is not looked
// up again until the key changes.
#include <string>
#include <vector>

#include "core/generic/KeyedSwitcher.h"
#include "engine/scene/Fields.h"

namespace eng {
class Image;
}

namespace jiffy {

class KeyedSpriteSwitcher : public KeyedSwitcher {
public:
    // Entry i shows sprites[i] under keys[i].
    std::vector<std::string> sprites;

    // While there are no keys, the lookup is tried again next frame.
    KeyedSpriteSwitcher() : KeyedSwitcher(Retry::kWhileNoKeys) {}

    static void Fields(eng::FieldList<KeyedSpriteSwitcher>& f);
    void Start() override;
    void Update() override;
    void Apply();

private:
    eng::Handle<eng::Image> image_;
    bool started_ = false;
};

}  // namespace jiffy
