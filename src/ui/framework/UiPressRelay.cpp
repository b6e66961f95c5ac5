/*
 * Tracks whether the bar is held and passes each press on to its owner.
 */
#include "ui/framework/UiPressRelay.h"

#include "engine/canvas/Scrollbar.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void UiPressRelay::Start() {
    selectable_ = Object().GetComponent<eng::Scrollbar>();
}

void UiPressRelay::OnPointerDown(const eng::PointerEventData&) {
    pressed_ = true;
    // Re-enabled before the callback, which therefore finds the bar interactable.
    if (eng::Scrollbar* s = selectable_.Get()) s->interactable = true;
    if (onPress) onPress();
}

JIFFY_COMPONENT(UiPressRelay)

}  // namespace jiffy
