#include "ui/framework/LocalizedText.h"

#include "core/app/GameManager.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void LocalizedText::Refresh() {
    if (auto* text = Object().GetComponent<eng::Text>()) text->SetText(GameManager::Localize(key));
}

JIFFY_COMPONENT(LocalizedText)

}  // namespace jiffy
