/*
 * Holds a gap's number and supplies the object its markers are spawned under; its state machine
 * has the single state Idle.
 */
#include "stages/sort/SlotIcon.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(SlotIcon)

void SlotIcon::Fields(eng::FieldList<SlotIcon>& f) {
    f("anchor", &SlotIcon::anchor)("index", &SlotIcon::index);
}

void SlotIcon::Awake() {
    AnimatedActor::Awake();
    states_.Request(SlotIconState::Idle);
}

void SlotIcon::Update() {
    if (GameManager::IsPaused()) return;
    // The empty body is deliberate: Idle has nothing to do on entry, so requests are just
    // consumed.
    while (states_.TryAdvance()) {
    }
}

void SlotIcon::SetIndex(int i) {
    index = i;
    states_.Request(SlotIconState::Idle);
}

eng::GameObject* SlotIcon::Anchor() const {
    // Without an assigned anchor the icon's own object serves as the parent.
    return anchor ? anchor.Get() : &const_cast<SlotIcon*>(this)->Object();
}

}  // namespace jiffy
