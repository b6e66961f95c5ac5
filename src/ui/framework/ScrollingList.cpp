/*
 * Keeps the cursor and the scroll window of a list laid out in rows and columns, and links them to
 * a scrollbar and two arrows. The cursor row is relative to the window's top row, so the entry
 * under it is (top_ + row_) * columns_ + column_. Each change of position ends in Clamp, which
 * brings the three values back onto an entry. The step functions turn input into directions for
 * Move, while the scrollbar moves the window through ScrollTo.
 */
#include "ui/framework/ScrollingList.h"

#include <algorithm>
#include <cmath>

#include "core/input/PlayerInputState.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/UiPressRelay.h"

namespace jiffy {
namespace {

bool Seen(const PlayerInputState& in, InputAction a, InputAction b) {
    return in.IsPressed(a) || in.IsRepeated(a) || in.IsPressed(b) || in.IsRepeated(b);
}

// How long an arrow shows its pressed look before it goes back to idle, in frames.
constexpr int kPressedFrames = 8;

}  // namespace

// At least one column and one row, because the code divides by columns_ and takes remainders with
// it.
ScrollingList::ScrollingList(int columns, int visibleRows)
    : columns_(std::max(columns, 1)), visibleRows_(std::max(visibleRows, 1)) {}

int ScrollingList::MaxTop() const {
    return std::max(Rows() - visibleRows_, 0);
}

// With 3 columns and top_ at 2, slot 4 is entry 10. Slots outside the window or past the last
// entry give -1.
int ScrollingList::EntryAt(int slot) const {
    if (slot < 0 || slot >= Slots()) return -1;
    const int entry = top_ * columns_ + slot;
    return entry < count_ ? entry : -1;
}

void ScrollingList::SetCount(int count) {
    count_ = std::max(count, 0);
    Clamp();
}

void ScrollingList::SetPosition(int row, int column, int top) {
    row_ = row;
    column_ = column;
    top_ = top;
    Clamp();
}

// The order matters: the row limit depends on the settled top_, and the column limit on both.
void ScrollingList::Clamp() {
    if (count_ == 0) {
        row_ = column_ = top_ = 0;
        return;
    }
    top_ = std::clamp(top_, 0, MaxTop());
    column_ = std::clamp(column_, 0, columns_ - 1);
    // The rows that hold entries in the window run from top to the list's last row.
    const int lastRowInWindow = std::min(visibleRows_, Rows() - top_) - 1;
    row_ = std::clamp(row_, 0, lastRowInWindow);
    const int index = (top_ + row_) * columns_ + column_;
    // Only a partly filled last row gets here. With 10 entries in 3 columns, list row 3 and column
    // 2 give index 11, so the column becomes 9 - 9 = 0.
    if (index >= count_) column_ = (count_ - 1) - (top_ + row_) * columns_;
}

// Returns whether the position really changed, so a step against the end of a list that does not
// wrap gives false.
bool ScrollingList::Move(int dx, int dy) {
    if (count_ == 0 || (dx == 0 && dy == 0)) return false;
    const int before[3] = {row_, column_, top_};
    const int rows = Rows();
    const bool wraps = Scrolls();
    // Adding columns_ first keeps the remainder from going negative on a step left from column 0.
    if (dx != 0 && columns_ > 1) column_ = (column_ + dx + columns_) % columns_;
    if (dy != 0) {
        const int next = row_ + dy;
        // A row of the whole list, not of the window, which is why next is compared after adding
        // top_.
        const int lastVisible = wraps ? top_ + visibleRows_ - 1 : rows - 1;
        if (next < 0) {
            if (top_ > 0) {
                // The cursor stays in the first visible row and the window moves under it.
                --top_;
            } else if (wraps) {
                // From the very top the cursor wraps to the last entry: 10 entries in 3 columns
                // end in column 0.
                top_ = MaxTop();
                row_ = visibleRows_ - 1;
                column_ = (count_ - 1) % columns_;
            }
        } else if (next + top_ <= lastVisible) {
            row_ = next;
        } else if (lastVisible + 1 < rows) {
            // The cursor stays in the bottom row while the list moves up by one.
            ++top_;
        } else if (wraps) {
            row_ = column_ = top_ = 0;
        }
    }
    Clamp();
    return before[0] != row_ || before[1] != column_ || before[2] != top_;
}

// With 3 columns, slot 5 is row 1, column 2. A pick on an empty slot is moved onto an entry by
// Clamp.
void ScrollingList::Pick(int slot) {
    if (slot < 0 || slot >= Slots()) return;
    SetPosition(slot / columns_, slot % columns_, top_);
}

void ScrollingList::ScrollTo(float value) {
    // Infinite and NaN values become 0, as a NaN would pass through the clamp and have no valid
    // whole number.
    const float v = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    // Rounded, not truncated: a bar snapped to its last step reads 0.9999 as often as 1.
    top_ = static_cast<int>(std::lround(v * static_cast<float>(MaxTop())));
    Clamp();
}

// The handle's share of the bar: 4 visible rows of 10 give 0.4.
float ScrollingList::ScrollbarSize() const {
    const int rows = Rows();
    return rows <= visibleRows_ ? 1.0f : static_cast<float>(visibleRows_) / static_cast<float>(rows);
}

// The reverse of ScrollTo: with 6 as the highest top, top_ 3 reads 0.5, and 0.5 leads back to 3.
float ScrollingList::ScrollbarValue() const {
    const int maxTop = MaxTop();
    return maxTop == 0 ? 0.0f : static_cast<float>(top_) / static_cast<float>(maxTop);
}

// --- the parts

void ScrollingList::BindScrollbar(eng::GameObject* bar, std::function<void()> onScrolled) {
    onScrolled_ = std::move(onScrolled);
    if (!bar) return;
    barObject_ = bar;
    bar_ = bar->GetComponent<eng::Scrollbar>();
    barImage_ = bar->GetComponent<eng::Image>();
    UiPressRelay* relay = bar->GetComponent<UiPressRelay>();
    if (!relay) relay = &bar->AddComponent<UiPressRelay>();
    relay_ = relay;
    relay->onPress = GameCallback(this, &ScrollingList::OnBarChanged);
    // Both callbacks hold this list's address, so the list must stay in place for as long as the
    // bar can call them.
    if (eng::Scrollbar* s = bar_.Get()) s->onValueChanged = [this](float) { OnBarChanged(); };
}

void ScrollingList::OnBarChanged() {
    UiPressRelay* relay = relay_.Get();
    eng::Scrollbar* bar = bar_.Get();
    // Only the player's hand moves the list: values written by SyncScrollbar are ignored.
    if (!relay || !bar || !relay->Pressed()) return;
    ScrollTo(bar->Value());
    if (onScrolled_) onScrolled_();
}

void ScrollingList::SyncScrollbar() {
    if (eng::GameObject* o = barObject_.Get()) o->SetActive(Scrolls());
    eng::Scrollbar* bar = bar_.Get();
    if (!bar) return;
    bar->numberOfSteps = ScrollbarSteps();
    bar->SetSize(ScrollbarSize());
    // The callback is taken out while the value is written, so the write cannot call it, and is
    // then put back.
    auto keep = std::move(bar->onValueChanged);
    bar->SetValue(ScrollbarValue());
    bar->onValueChanged = std::move(keep);
    bar->UpdateVisuals();
}

void ScrollingList::ReleaseScrollbar() {
    if (eng::Scrollbar* bar = bar_.Get()) bar->interactable = false;
}

// The up arrow has id 0 and the down arrow id 1, even when one of them is null and skipped.
// Components already on the objects are reused.
void ScrollingList::BindArrows(eng::GameObject* up, eng::GameObject* down) {
    int id = 0;
    for (eng::GameObject* o : {up, down}) {
        const bool isUp = id == 0;
        if (o) {
            (isUp ? upArrow_ : downArrow_) = VisibilityHandle(o, VisibilityHandle::Mode::Activation);
            AnimatedUiElement* e = o->GetComponent<AnimatedUiElement>();
            if (!e) {
                e = &o->AddComponent<AnimatedUiElement>();
                e->BindOwnParts();
            }
            (isUp ? upLook_ : downLook_) = e;
            // The click lands on the arrow's face where it has one (the part that catches the pointer).
            eng::GameObject* face = o->FindChild("Face");
            eng::GameObject* click = face ? face : o;
            MenuButtonTarget* t = click->GetComponent<MenuButtonTarget>();
            if (!t) t = &click->AddComponent<MenuButtonTarget>();
            t->id = id;
            (isUp ? upButton_ : downButton_).Add(t);
        }
        ++id;
    }
}

// Returns -1 for up, 1 for down and 0 for neither. Clicks are consumed here, so a second call in
// the same frame no longer sees them.
int ScrollingList::VerticalStep(const PlayerInputState& in) {
    const bool upClicked = upButton_.AnyClicked();
    const bool downClicked = downButton_.AnyClicked();
    arrowClicked_ = upClicked || downClicked;
    upButton_.ClearClicked();
    downButton_.ClearClicked();
    if (upClicked)
        if (AnimatedUiElement* e = upLook_.Get()) e->Play(kArrowPressed, true);
    if (downClicked)
        if (AnimatedUiElement* e = downLook_.Get()) e->Play(kArrowPressed, true);
    int d = 0;
    // The wheel counts only as a press, while keys and stick also step on repeats.
    if (Seen(in, InputAction::Up, InputAction::LeftStickUp) || in.IsPressed(InputAction::WheelUp) ||
        upClicked)
        d = -1;
    // Tested last, so down wins when both directions are active.
    if (Seen(in, InputAction::Down, InputAction::LeftStickDown) || in.IsPressed(InputAction::WheelDown) ||
        downClicked)
        d = 1;
    return d;
}

int ScrollingList::HorizontalStep(const PlayerInputState& in) {
    int d = 0;
    if (Seen(in, InputAction::Left, InputAction::LeftStickLeft)) d = -1;
    if (Seen(in, InputAction::Right, InputAction::LeftStickRight)) d = 1;
    return d;
}

void ScrollingList::ResetInput() {
    upButton_.ResetAll();
    downButton_.ResetAll();
    if (eng::Image* i = barImage_.Get()) i->raycastTarget = false;
}

// The targets are marked shown regardless of the argument; enabled alone decides whether they take
// input.
void ScrollingList::SetInputEnabled(bool enabled) {
    upButton_.SetShownAll(true);
    downButton_.SetShownAll(true);
    upButton_.SetEnabledAll(enabled);
    downButton_.SetEnabledAll(enabled);
    if (eng::Image* i = barImage_.Get()) i->raycastTarget = enabled;
}

// An arrow is requested only when the window can move its way.
void ScrollingList::RequestArrows() {
    if (CanScrollUp()) upArrow_.RequestShow();
    if (CanScrollDown()) downArrow_.RequestShow();
}

void ScrollingList::ApplyArrows() {
    upArrow_.Apply();
    downArrow_.Apply();
    for (AnimatedUiElement* e : {upLook_.Get(), downLook_.Get()}) {
        // Frames are counted only in the pressed state, separately for each arrow.
        if (!e || e->CurrentState() != kArrowPressed) continue;
        // The pressed look lasts a few frames, then the arrow is idle again.
        if (++pressedFrames_[e == upLook_.Get() ? 0 : 1] >= kPressedFrames) {
            pressedFrames_[e == upLook_.Get() ? 0 : 1] = 0;
            e->Play(kArrowIdle, true);
        }
    }
}

void ScrollingList::PlayArrowsIdle() {
    for (AnimatedUiElement* e : {upLook_.Get(), downLook_.Get()})
        if (e) e->Play(kArrowIdle, true);
    // Clears the counts too, so the next press gets its full eight frames.
    pressedFrames_[0] = pressedFrames_[1] = 0;
}

}  // namespace jiffy
