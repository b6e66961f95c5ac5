#pragma once
// Shows on its object's sprite the picture that belongs to the current key (the first entry of that
// key), whenever the key changes; applied once at start.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class SpriteRenderer;
}

namespace jiffy {

class KeyedSpriteRendererSwitcher : public eng::Component {
public:
    // Content fields: parallel lists, the i-th key belongs to the i-th texture key.
    std::vector<std::string> keys;
    std::vector<std::string> sprites;
    std::string currentKey;

    static void Fields(eng::FieldList<KeyedSpriteRendererSwitcher>& f);
    void Start() override;
    void Update() override;

    const std::string& GetKey() const { return currentKey; }
    void SetKey(std::string key) { currentKey = std::move(key); }
    void Apply();

private:
    eng::Handle<eng::SpriteRenderer> renderer_;
    bool applied_ = false;
    std::string appliedKey_;
};

}  // namespace jiffy
