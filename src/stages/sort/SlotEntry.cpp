/*
 * Forwards an entry's switches to its click target and marker. Each handle is checked on use, so
 * an entry without a target ignores the setters and reports itself disabled and not clicked.
 */
#include "stages/sort/SlotEntry.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

void SlotEntry::Init(int id) {
    if (MenuButtonTarget* t = target.Get()) {
        t->id = id;
        // An entry starts hidden and closed to input until SetShown and SetEnabled turn it on.
        t->inputEnabled = false;
        t->shown = false;
    }
    mode = SlotEntryMode::Idle;
}

void SlotEntry::SetVisible(bool on) {
    if (eng::GameObject* m = marker.Get()) m->SetActive(on);
}

bool SlotEntry::IsEnabled() const {
    const MenuButtonTarget* t = target.Get();
    return t && t->inputEnabled;
}

void SlotEntry::SetEnabled(bool on) {
    if (MenuButtonTarget* t = target.Get()) t->inputEnabled = on;
}

void SlotEntry::SetShown(bool on) {
    if (MenuButtonTarget* t = target.Get()) t->shown = on;
}

bool SlotEntry::WasClicked() const {
    const MenuButtonTarget* t = target.Get();
    return t && t->clicked;
}

void SlotEntry::ShowMode() {
    eng::GameObject* label = stateLabel.Get();
    if (!label) return;
    const std::string name(SlotEntryModeName(mode));
    // Update calls this each frame, so the label is renamed just when the mode has changed.
    if (label->Name() != name) label->SetName(name);
}

}  // namespace jiffy
