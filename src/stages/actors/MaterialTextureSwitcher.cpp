/*
 * Every frame Update asks the base class whether the key has changed, and only then is it looked
 * up and its texture given to the mesh found in Start.
 */
#include "stages/actors/MaterialTextureSwitcher.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(MaterialTextureSwitcher)

void MaterialTextureSwitcher::Fields(eng::FieldList<MaterialTextureSwitcher>& f) {
    f.Base<KeyedSwitcher>()("keys", &KeyedSwitcher::keys);
    f("textures", &MaterialTextureSwitcher::textures);
    f.Base<KeyedSwitcher>()("key", &KeyedSwitcher::currentKey);
}

void MaterialTextureSwitcher::Start() {
    renderer_ = Object().GetComponent<eng::MeshRenderer>();
}

void MaterialTextureSwitcher::Update() {
    Apply();
}

void MaterialTextureSwitcher::Apply() {
    if (!KeyChanged()) return;
    // The index is used on the list without another check, so the lookup is given the number of
    // textures to stay below.
    if (const auto i = LookUp(textures.size())) {
        if (eng::MeshRenderer* r = renderer_.Get()) r->texture = textures[*i];
    }
}

}  // namespace jiffy
