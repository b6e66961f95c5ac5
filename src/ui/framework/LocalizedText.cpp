#include "ui/framework/LocalizedText.h"

#include "core/app/GameManager.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/InputGlyphSpriteSelector.h"

namespace jiffy {

void LocalizedText::Refresh() {
    auto* text = Object().GetComponent<eng::Text>();
    if (!text) return;
    text->SetText(GameManager::Localize(key));
    // A text that shows a button keeps it the button of the device in use.
    if (text->text.find("<sprite name=") != std::string::npos &&
        !Object().GetComponent<InputGlyphSpriteSelector>())
        Object().AddComponent<InputGlyphSpriteSelector>().Refresh();
}

JIFFY_COMPONENT(LocalizedText)

}  // namespace jiffy
