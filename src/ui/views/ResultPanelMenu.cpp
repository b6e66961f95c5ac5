/*
 * Opens a panel's buttons with localized captions and turns a frame of input into a decision,
 * which it hands to the derived panel through OnDecided.
 */
#include "ui/views/ResultPanelMenu.h"

#include "core/app/GameManager.h"

namespace jiffy {

void ResultPanelMenu::OpenMenu(const char* const* captionKeys, int count, int first) {
    decided = false;
    for (int i = 0; i < count; ++i) {
        // A button that was not found leaves a null entry, so its caption is skipped.
        if (AnimatedUiElement* b = menu_.Button(i)) b->SetLabel(GameManager::Localize(captionKeys[i]));
        menu_.PlayButtonState(i, CursorMenu::ButtonState::Reset, true);
    }
    menu_.Open(first);
    menu_.Group().ResetAll();
}

void ResultPanelMenu::EnableInput() {
    menu_.Group().SetEnabledAll(true);
}

void ResultPanelMenu::DisableInput() {
    menu_.Group().SetEnabledAll(false);
}

bool ResultPanelMenu::Update() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    // Stands in when there is no input frame, so the test runs and finds nothing pressed.
    static const PlayerInputState kIdle{0};
    return Update(in ? *in : kIdle);
}

bool ResultPanelMenu::Update(const PlayerInputState& in) {
    const bool now = choices_ == Choices::kRow ? menu_.Update(in, CursorMenu::Axis::Horizontal, true)
                                               : menu_.Confirm(in, true);
    if (!now) return false;
    // Set before the call, so the panel's own OnDecided already sees the menu as decided.
    decided = true;
    OnDecided();
    return true;
}

}  // namespace jiffy
