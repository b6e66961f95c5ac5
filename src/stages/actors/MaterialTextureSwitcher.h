#pragma once
// Paints its object's mesh with the texture that belongs to the current key (the first entry of
// that key). Tried once per key: a key that no entry has leaves the texture as it was until the key
// changes again.
#include <string>
#include <vector>

#include "core/generic/KeyedSwitcher.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class MeshRenderer;
}

namespace jiffy {

class MaterialTextureSwitcher : public KeyedSwitcher {
public:
    // Content fields: beside the keys, the i-th key belongs to the i-th texture key.
    std::vector<std::string> textures;

    // Lists without a pair yet are looked at again on the next frame.
    MaterialTextureSwitcher() : KeyedSwitcher(Retry::kWhileNoValues) {}

    static void Fields(eng::FieldList<MaterialTextureSwitcher>& f);
    void Start() override;
    void Update() override;
    // Looks the key up once it has changed.
    void Apply();

private:
    eng::Handle<eng::MeshRenderer> renderer_;
};

}  // namespace jiffy
