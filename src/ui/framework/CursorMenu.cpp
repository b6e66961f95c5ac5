/*
 * Drives a list of buttons from one cursor: Open resets the flags and button states, then Update
 * tests for a decision each time it is called and navigates only when there is none. Cancel is not
 * part of Update, so a view calls it separately. The buttons, the enabled flags and the click
 * group are addressed by the same index; AddButton does not touch the group, so its targets have
 * to be in the same order.
 */
#include "ui/framework/CursorMenu.h"

#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"

namespace jiffy {
namespace {

bool Seen(const PlayerInputState& in, int a, int b) {
    return in.IsPressed(a) || in.IsRepeated(a) || in.IsPressed(b) || in.IsRepeated(b);
}

}  // namespace

// One static sink serves every menu, and assigning through the returned reference replaces the
// default.
std::function<void(UiSound)>& CursorMenu::SoundSink() {
    static std::function<void(UiSound)> sink = [](UiSound s) {
        switch (s) {
            case UiSound::Cursor:
                GameManager::PlayCursorSound();
                break;
            case UiSound::Confirm:
                GameManager::PlayConfirmSound();
                break;
            case UiSound::Cancel:
                GameManager::PlayCancelSound();
                break;
        }
    };
    return sink;
}

void CursorMenu::Play(UiSound sound) {
    // An emptied sink mutes the menus; calling an empty std::function would throw.
    if (SoundSink()) SoundSink()(sound);
}

void CursorMenu::AddButton(AnimatedUiElement* element) {
    buttons_.emplace_back(element);
    enabled_.push_back(true);
}

AnimatedUiElement* CursorMenu::Button(int i) const {
    return i >= 0 && i < Count() ? buttons_[static_cast<size_t>(i)].Get() : nullptr;
}

void CursorMenu::SetChoiceEnabled(int i, bool enabled) {
    if (i < 0 || i >= Count()) return;
    enabled_[static_cast<size_t>(i)] = enabled;
    group_.SetEnabled(i, enabled);
    // A choice switched on goes to Normal even if the cursor is on it; the next Highlight gives it
    // the cursor state again.
    if (AnimatedUiElement* b = Button(i)) b->Play(enabled ? kStateNames[1] : kDisabledState, true);
}

bool CursorMenu::ChoiceEnabled(int i) const {
    return i >= 0 && i < Count() && enabled_[static_cast<size_t>(i)];
}

int CursorMenu::Stepped(int from, int delta) const {
    const int n = Count();
    if (n == 0) return 0;
    int at = ((from % n) + n) % n;
    if (delta == 0) return at;
    for (int tries = 0; tries < n; ++tries) {
        // The second modulo wraps negative results: with 4 choices, from 0 by -1 gives (-1 + 4) %
        // 4 = 3. The loop ends after n tries, so a menu with every choice off cannot hang it.
        at = ((at + delta) % n + n) % n;
        if (ChoiceEnabled(at)) return at;
    }
    return ((from % n) + n) % n;  // nothing else is on
}

void CursorMenu::Open(int first) {
    decided = cancelled = false;
    // With choice 0 off and 1 on, Open(0) starts at 1; an index out of range counts as off and is
    // wrapped by Stepped.
    cursor = ChoiceEnabled(first) ? first : Stepped(first, 1);
    for (int i = 0; i < Count(); ++i)
        if (AnimatedUiElement* b = Button(i))
            b->Play(ChoiceEnabled(i) ? kStateNames[0] : kDisabledState, true);
    Highlight(cursor);
    group_.SetShownAll(true);
    // Confirm leaves the whole group disabled, so reopening has to enable the targets again, one
    // by one to keep switched-off choices unclickable.
    for (int i = 0; i < Count(); ++i) group_.SetEnabled(i, ChoiceEnabled(i));
}

void CursorMenu::Highlight(int at) {
    for (int i = 0; i < Count(); ++i)
        if (ChoiceEnabled(i)) PlayButtonState(i, i == at ? ButtonState::Cursor : ButtonState::Normal, false);
}

void CursorMenu::PlayButtonState(int i, ButtonState state, bool force) {
    AnimatedUiElement* b = Button(i);
    if (!b) return;
    // Leaves a button that is already Normal or still Reset as follows from its state: only Reset
    // blocks the move, unless forced.
    if (!force && state == ButtonState::Normal && b->CurrentState() == kStateNames[0]) return;
    b->Play(kStateNames[static_cast<int>(state)], force, 0);
}

bool CursorMenu::Update(const PlayerInputState& in, Axis axis, bool acceptStart) {
    if (Confirm(in, acceptStart)) return true;
    Navigate(in, axis);
    return false;
}

bool CursorMenu::Confirm(const PlayerInputState& in, bool acceptStart) {
    const bool key =
        in.IsPressed(GameManager::GetConfirmButton()) || (acceptStart && in.IsPressed(kStartBit));
    const int clicked = group_.ClickedId();
    if (!key && clicked < 0) return false;
    // A click wins over the key when both arrive together, and it moves the cursor first.
    if (clicked >= 0) cursor = clicked;
    Play(UiSound::Confirm);
    group_.SetEnabledAll(false);
    group_.ClearClicked();
    // The highlight returns the previously marked button to Normal when a click jumped elsewhere;
    // the decided state must come after it, or the highlight would replace it.
    Highlight(cursor);
    PlayDecided(cursor);
    decided = true;
    return true;
}

bool CursorMenu::Navigate(const PlayerInputState& in, Axis axis) {
    const bool vertical = axis == Axis::Vertical;
    const bool back = vertical ? Seen(in, 0, 8) : Seen(in, 2, 10);
    const bool forward = vertical ? Seen(in, 1, 9) : Seen(in, 3, 11);
    if (!back && !forward) return false;
    Play(UiSound::Cursor);
    // Both directions at once give 1 - 1 = 0, for which Stepped returns the same position.
    cursor = Stepped(cursor, (forward ? 1 : 0) - (back ? 1 : 0));
    Highlight(cursor);
    return true;
}

bool CursorMenu::Cancel(const PlayerInputState& in, bool backClicked) {
    if (!in.IsPressed(GameManager::GetCancelButton()) && !in.IsPressed(kRightMouseBit) && !backClicked)
        return false;
    Play(UiSound::Cancel);
    // Decided is set as well, so a caller has to check cancelled to tell this from a confirmed
    // choice.
    decided = cancelled = true;
    return true;
}

}  // namespace jiffy
