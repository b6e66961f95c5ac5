#pragma once
// Shows one of several pictures on the image of its object, chosen by a text key that other code
// writes. A new key is applied on the next frame; an unknown key keeps the picture and is not looked
// up again until the key changes.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Image;
}

namespace jiffy {

class KeyedSpriteSwitcher : public eng::Component {
public:
    // Entry i shows sprites[i] under keys[i].
    std::vector<std::string> keys;
    std::vector<std::string> sprites;
    std::string currentKey;

    static void Fields(eng::FieldList<KeyedSpriteSwitcher>& f);
    void Start() override;
    void Update() override;
    void Apply();
    const std::optional<std::string>& AppliedKey() const { return appliedKey_; }
    int Walks() const { return walks_; }

private:
    eng::Handle<eng::Image> image_;
    std::optional<std::string> appliedKey_;
    bool started_ = false;
    int walks_ = 0;
};

}  // namespace jiffy
