#pragma once
// The one scrolling list of the menus: a window of `visibleRows` rows of `columns` cells over a list
// of entries, the cursor inside that window, the first visible row, and the parts that show them (a
// scroll bar, two page arrows). Every list, grid and picker of the menus moves through it, so they
// all follow the same rules:
//  - the cursor is brought back inside the list whenever the list's length is set, so it never
//    stands past the end of a short, empty or shrunken list, and `Selected` is -1 for an empty list;
//  - a list longer than its window wraps from either end to the other; a shorter one stops there;
//  - the scroll bar has one step per possible first row (the rows beyond the window, plus one), so
//    dragging reaches every position.
#include <functional>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class Scrollbar;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;
class UiPressRelay;

class ScrollingList {
public:
    static constexpr const char* kArrowIdle = "Normal";
    static constexpr const char* kArrowPressed = "Decided";

    ScrollingList(int columns, int visibleRows);

    // --- the position (pure arithmetic; no parts needed)
    // Sets the number of entries and clamps the cursor and the first row to it.
    void SetCount(int count);
    // Puts the cursor on (row, column) of the window with `top` as the first row, clamped.
    void SetPosition(int row, int column, int top);
    int Count() const { return count_; }
    int Columns() const { return columns_; }
    int VisibleRows() const { return visibleRows_; }
    int Slots() const { return columns_ * visibleRows_; }
    int Rows() const { return (count_ + columns_ - 1) / columns_; }
    int CursorRow() const { return row_; }
    int CursorColumn() const { return column_; }
    int CursorSlot() const { return row_ * columns_ + column_; }
    int Top() const { return top_; }
    int MaxTop() const;
    bool Scrolls() const { return Rows() > visibleRows_; }
    // The entry under the cursor, -1 for an empty list.
    int Selected() const { return count_ == 0 ? -1 : EntryAt(CursorSlot()); }
    // The entry shown in window slot `slot` (row x columns + column), -1 when that slot is empty.
    int EntryAt(int slot) const;
    bool CanScrollUp() const { return top_ > 0; }
    bool CanScrollDown() const { return top_ + visibleRows_ < Rows(); }

    // One step of the cursor (each of dx, dy is -1, 0 or 1). Columns wrap inside their row; at the
    // window's edge the list scrolls, and at the list's ends a list longer than the window wraps.
    // True when the cursor or the first row changed.
    bool Move(int dx, int dy);
    // A click on a window slot: the cursor goes there (an empty slot takes the last entry).
    void Pick(int slot);
    // The first row for a scroll bar value 0..1, the cursor staying in its place in the window.
    void ScrollTo(float value);

    // The scroll bar's figures for this list: steps, handle size and value.
    int ScrollbarSteps() const { return MaxTop() + 1; }
    float ScrollbarSize() const;
    float ScrollbarValue() const;

    // --- the parts (optional; a view binds those it has)
    // The bar object with its Scrollbar and Image; a press relay is added. `onScrolled` runs after a
    // drag or a press on the bar has moved the first row.
    void BindScrollbar(eng::GameObject* bar, std::function<void()> onScrolled);
    // The two page arrows: each is shown only while there is something to scroll to, plays
    // its pressed state when clicked, and is a click target (id 0 up, 1 down) on its "Face" child where
    // it has one.
    void BindArrows(eng::GameObject* up, eng::GameObject* down);
    // Sends the position to the bar (steps, size, value; the bar shows only for a list that scrolls).
    void SyncScrollbar();
    // The vertical step of this frame's input: up and down keys and stick (pressed or repeated), the
    // wheel and the page arrows; down wins. Plays the arrows' pressed state and clears their clicks.
    int VerticalStep(const PlayerInputState& in);
    // The horizontal step: left and right keys and stick, pressed or repeated; right wins.
    static int HorizontalStep(const PlayerInputState& in);
    bool ArrowClicked() const { return arrowClicked_; }
    // After a move by key: the bar stops following the pointer until it is pressed again.
    void ReleaseScrollbar();
    void ResetInput();
    void SetInputEnabled(bool enabled);
    // Requests the arrows that apply this frame; applied with the view's other handles.
    void RequestArrows();
    void ApplyArrows();
    void PlayArrowsIdle();

private:
    void Clamp();
    void OnBarChanged();

    int columns_;
    int visibleRows_;
    int count_ = 0;
    int row_ = 0;
    int column_ = 0;
    int top_ = 0;

    eng::Handle<eng::GameObject> barObject_;
    eng::Handle<eng::Scrollbar> bar_;
    eng::Handle<eng::Image> barImage_;
    eng::Handle<UiPressRelay> relay_;
    std::function<void()> onScrolled_;
    VisibilityHandle upArrow_, downArrow_;
    eng::Handle<AnimatedUiElement> upLook_, downLook_;
    AnimatedButtonGroup upButton_, downButton_;
    bool arrowClicked_ = false;
    int pressedFrames_[2] = {0, 0};
};

}  // namespace jiffy
