#include "stages/actors/MaterialTextureSwitcher.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(MaterialTextureSwitcher)

void MaterialTextureSwitcher::Fields(eng::FieldList<MaterialTextureSwitcher>& f) {
    f("keys", &MaterialTextureSwitcher::keys)("textures", &MaterialTextureSwitcher::textures)(
        "key", &MaterialTextureSwitcher::currentKey);
}

void MaterialTextureSwitcher::Start() {
    renderer_ = Object().GetComponent<eng::MeshRenderer>();
}

void MaterialTextureSwitcher::Update() {
    Apply();
}

void MaterialTextureSwitcher::Apply() {
    const size_t n = std::min(keys.size(), textures.size());
    if ((applied_ && appliedKey_ == currentKey) || n == 0) return;
    eng::MeshRenderer* r = renderer_.Get();
    for (size_t i = 0; r && i < n; ++i) {
        if (keys[i] != currentKey) continue;
        r->texture = textures[i];
        break;
    }
    applied_ = true;
    appliedKey_ = currentKey;
}

}  // namespace jiffy
