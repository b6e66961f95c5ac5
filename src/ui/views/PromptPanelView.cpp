/*
 * Fills the stage prompt's card with a caption, a name and an emblem, plays its opening and
 * closing motions and polls for the confirming press. The constructor looks up the parts once, and
 * later calls skip a part whose handle is empty. The owner decides when the panel is shown,
 * through root, and when input is polled.
 */
#include "ui/views/PromptPanelView.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/KeyedSpriteSwitcher.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/framework/PanelMotion.h"

namespace jiffy {

PromptPanelView::PromptPanelView(const SceneContentLoader& content) {
    const char* view = "PromptPanelView";
    const std::string base = kPath;
    eng::GameObject* r = MenuViewParts::Require(content, view, base);
    root = VisibilityHandle(r);
    // Both this and the emblem's component are added when the scene object lacks them, so a card
    // or emblem that exists can always be driven.
    if (eng::GameObject* card = MenuViewParts::Require(content, view, base + "/Card"))
        motion_ = card->GetComponent<PanelMotion>() ? card->GetComponent<PanelMotion>()
                                                    : &card->AddComponent<PanelMotion>();
    caption_ = MenuViewParts::RequireText(content, view, base + "/Card/Caption");
    name_ = MenuViewParts::RequireText(content, view, base + "/Card/Name");
    // Keeps the two texts from catching the pointer in the canvas's hit tests.
    for (auto* t : {caption_.Get(), name_.Get()})
        if (t) t->raycastTarget = false;
    if (eng::GameObject* e = MenuViewParts::Require(content, view, base + "/Card/Emblem"))
        emblem_ = e->GetComponent<KeyedSpriteSwitcher>() ? e->GetComponent<KeyedSpriteSwitcher>()
                                                         : &e->AddComponent<KeyedSpriteSwitcher>();
}

// Index 0 opens; every other index closes.
void PromptPanelView::PlayState(int index) {
    if (PanelMotion* m = motion_.Get())
        m->Play(index == 0 ? PanelMotion::State::Open : PanelMotion::State::Close);
}

void PromptPanelView::SetValue(int n) {
    KeyedSpriteSwitcher* e = emblem_.Get();
    if (!e) return;
    // The same number serves as the emblem's key and as the text of its Number child, so 7 gives
    // the key "7".
    e->currentKey = std::to_string(n);
    // An emblem without a picture of its own shows the number.
    if (eng::GameObject* number = e->Object().FindChild("Number"))
        if (auto* t = number->GetComponent<eng::Text>()) t->SetText(std::to_string(n));
}

// Without a player input nothing counts as confirmed.
bool PromptPanelView::IsConfirmed() {
    const PlayerInputState* in = AppRoot::GetPlayerInput();
    return in && IsConfirmed(*in);
}

// The first pressed bit ends the loop, so a click and a key in the same frame give one sound. The
// check itself plays that sound, so a caller has to stop polling after a true result or it may
// sound again.
bool PromptPanelView::IsConfirmed(const PlayerInputState& in) {
    for (int bit : {GameManager::GetConfirmButton(), kStartBit, kLeftMouseBit, kTouchBit})
        if (in.IsPressed(bit)) {
            CursorMenu::Play(UiSound::Confirm);
            return true;
        }
    return false;
}

void PromptPanelView::SetCaption(const std::string& text) {
    if (eng::Text* t = caption_.Get()) t->SetText(text);
}

void PromptPanelView::SetName(const std::string& text) {
    if (eng::Text* t = name_.Get()) t->SetText(text);
}

const std::string& PromptPanelView::Name() const {
    // The function returns a reference, so the empty result has to outlive the call; a local
    // string would leave it dangling.
    static const std::string kEmpty;
    eng::Text* t = name_.Get();
    return t ? t->text : kEmpty;
}

}  // namespace jiffy
