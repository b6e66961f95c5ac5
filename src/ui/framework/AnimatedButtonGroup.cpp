/*
 * Applies queries and bulk changes to a menu's targets through weak handles, so targets that have
 * been destroyed are skipped. Setters by key change each target with that id, while the id queries
 * return the first match in the order of adding.
 */
#include "ui/framework/AnimatedButtonGroup.h"

namespace jiffy {

// Input starts disabled, so a view must enable its targets before they react. The hovered flag is
// left as it is.
void AnimatedButtonGroup::ResetAll() {
    Each([](MenuButtonTarget& t) {
        t.inputEnabled = false;
        t.shown = true;
        t.clicked = false;
    });
}

void AnimatedButtonGroup::SetEnabledAll(bool value) {
    Each([&](MenuButtonTarget& t) { t.inputEnabled = value; });
}

void AnimatedButtonGroup::SetEnabled(int key, bool value) {
    Each([&](MenuButtonTarget& t) {
        if (t.id == key) t.inputEnabled = value;
    });
}

// Sets both ways: targets with this id are disabled and all others enabled, whatever their state
// before.
void AnimatedButtonGroup::SetEnabledExcept(int key) {
    Each([&](MenuButtonTarget& t) { t.inputEnabled = t.id != key; });
}

void AnimatedButtonGroup::SetShownAll(bool value) {
    Each([&](MenuButtonTarget& t) { t.shown = value; });
}

void AnimatedButtonGroup::SetShown(int key, bool value) {
    Each([&](MenuButtonTarget& t) {
        if (t.id == key) t.shown = value;
    });
}

int AnimatedButtonGroup::ClickedId() const {
    for (const auto& t : targets_)
        if (MenuButtonTarget* p = t.Get(); p && p->clicked) return p->id;
    return -1;
}

void AnimatedButtonGroup::ClearClicked() {
    Each([](MenuButtonTarget& t) { t.clicked = false; });
}

int AnimatedButtonGroup::HoveredId() const {
    for (const auto& t : targets_)
        if (MenuButtonTarget* p = t.Get(); p && p->hovered) return p->id;
    return -1;
}

void AnimatedButtonGroup::ClearHovered() {
    Each([](MenuButtonTarget& t) { t.hovered = false; });
}

}  // namespace jiffy
