#pragma once
// Shows on its object's sprite the picture that belongs to the current key (the first entry of that
// key), whenever the key changes; applied once at start.
#include <string>
#include <vector>

#include "core/generic/KeyedSwitcher.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class SpriteRenderer;
}

namespace jiffy {

class KeyedSpriteRendererSwitcher : public KeyedSwitcher {
public:
    // Content fields: beside the keys, the i-th key belongs to the i-th texture key.
    std::vector<std::string> sprites;

    // Every lookup settles its key, even with empty lists.
    KeyedSpriteRendererSwitcher() : KeyedSwitcher(Retry::kNever) {}

    static void Fields(eng::FieldList<KeyedSpriteRendererSwitcher>& f);
    void Start() override;
    void Update() override;
    // Looks the key up now, whether or not it has changed.
    void Apply();

private:
    eng::Handle<eng::SpriteRenderer> renderer_;
};

}  // namespace jiffy
