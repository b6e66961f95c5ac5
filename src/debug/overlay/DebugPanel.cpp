/*
 * Refits the panel late in the frame, and only when the text differs from the one last fitted, so
 * an unchanged text costs one comparison.
 */
#include "debug/overlay/DebugPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void DebugPanel::Fields(eng::FieldList<DebugPanel>& f) {
    f("text", &DebugPanel::text)("plate", &DebugPanel::plate)("maxWidth", &DebugPanel::maxWidth)(
        "padding", &DebugPanel::padding);
}

void DebugPanel::LateUpdate() {
    eng::Text* t = text.Get();
    // The flag forces the first fit: a text that starts empty already equals the empty fitted_,
    // and its plate would otherwise stay shown.
    if (!t || (fittedOnce_ && t->text == fitted_)) return;
    Fit();
}

void DebugPanel::Fit() {
    eng::Text* t = text.Get();
    auto* rect = Object().GetComponent<eng::RectTransform>();
    if (!t || !rect) return;
    fitted_ = t->text;
    fittedOnce_ = true;
    const bool shown = !t->text.empty();
    if (eng::GameObject* p = plate.Get()) p->SetActive(shown);
    if (!shown) return;
    const glm::vec2 pad{padding.x + padding.z, padding.y + padding.w};
    // First the unwrapped width, then the height the text needs at the width it gets.
    rect->SetSize({maxWidth + pad.x, rect->Size().y});
    const float width = std::min(std::ceil(t->PreferredSize().x), maxWidth);
    // With the default insets of 32 a side, a text 300.2 wide gets 301 + 64 = 365; one of 1500 is
    // held to 1164 and wraps.
    rect->SetSize({width + pad.x, rect->Size().y});
    const float height = std::ceil(t->PreferredSize().y);
    rect->SetSize({width + pad.x, height + pad.y});
}

JIFFY_COMPONENT(DebugPanel)

}  // namespace jiffy
