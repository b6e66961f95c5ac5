/*
 * Looks the animator up afresh on each call, so a target that has gone or lost its component gives
 * null instead of a stale pointer.
 */
#include "core/app/ComponentRefHolder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(ComponentRefHolder)

void ComponentRefHolder::Fields(eng::FieldList<ComponentRefHolder>& f) {
    f("target", &ComponentRefHolder::target);
}

eng::Animator* ComponentRefHolder::Get() const {
    eng::GameObject* o = target.Get();
    return o ? o->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace jiffy
