#pragma once
// Paints its object's mesh with the texture that belongs to the current key (the first entry of
// that key). Tried once per key: a key that no entry has leaves the texture as it was until the key
// changes again.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class MeshRenderer;
}

namespace jiffy {

class MaterialTextureSwitcher : public eng::Component {
public:
    // Content fields: parallel lists, the i-th key belongs to the i-th texture key.
    std::vector<std::string> keys;
    std::vector<std::string> textures;
    std::string currentKey;

    static void Fields(eng::FieldList<MaterialTextureSwitcher>& f);
    void Start() override;
    void Update() override;

    void SetKey(std::string key) { currentKey = std::move(key); }
    void Apply();

private:
    eng::Handle<eng::MeshRenderer> renderer_;
    bool applied_ = false;
    std::string appliedKey_;
};

}  // namespace jiffy
