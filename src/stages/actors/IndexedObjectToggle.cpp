/*
 * Switches listed objects through their handles and skips empty ones, so that an entry without an
 * object does not shift the others' indices.
 */
#include "stages/actors/IndexedObjectToggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(IndexedObjectToggle)

void IndexedObjectToggle::SetAll(bool active) {
    for (auto& o : Objects)
        if (eng::GameObject* g = o.Get()) g->SetActive(active);
}

void IndexedObjectToggle::SetOne(int index, bool active) {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(Objects.size())) return;
    if (eng::GameObject* g = Objects[static_cast<size_t>(index)].Get()) g->SetActive(active);
}

bool IndexedObjectToggle::IsOn(int index) const {
    if (index < 0 || index >= static_cast<int>(Objects.size())) return false;
    // Reads the object itself rather than a stored flag, so switching done elsewhere is seen too.
    const eng::GameObject* g = Objects[static_cast<size_t>(index)].Get();
    return g && g->ActiveSelf();
}

}  // namespace jiffy
