/*
 * Places a by-amounts entry on the canvas.
 */
#include "stages/sort/SlotEntryB.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(SlotEntryB)

void SlotEntryB::SetPosition(float x, float y) {
    // Stored first, so `position` holds the requested place even if the object has no
    // RectTransform.
    position = {x, y};
    if (auto* rect = Object().GetComponent<eng::RectTransform>()) rect->anchoredPosition = position;
}

}  // namespace jiffy
