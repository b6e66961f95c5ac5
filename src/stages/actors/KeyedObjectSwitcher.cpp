/*
 * Compares the wanted key with the last applied one on each update and switches the objects only
 * when they differ or nothing has been applied yet.
 */
#include "stages/actors/KeyedObjectSwitcher.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(KeyedObjectSwitcher)

void KeyedObjectSwitcher::Fields(eng::FieldList<KeyedObjectSwitcher>& f) {
    f("keys", &KeyedObjectSwitcher::keys)("objects", &KeyedObjectSwitcher::objects)(
        "key", &KeyedObjectSwitcher::currentKey);
}

void KeyedObjectSwitcher::Update() {
    if (!applied_ || appliedKey_ != currentKey) Apply();
}

void KeyedObjectSwitcher::Apply() {
    // Surplus entries in the longer list are ignored: three keys and two objects give two pairs.
    const size_t n = std::min(keys.size(), objects.size());
    // Returning before the key is recorded makes Update try again until the lists have entries.
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) {
        if (eng::GameObject* o = objects[i].Get()) o->SetActive(keys[i] == currentKey);
    }
    applied_ = true;
    appliedKey_ = currentKey;
}

}  // namespace jiffy
