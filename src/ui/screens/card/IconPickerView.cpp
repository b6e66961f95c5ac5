/*
 * Shows the owned icons in a fixed grid of slots and writes the confirmed one to the save's card.
 * Open copies the ids and their new marks into entries, and the scrolling list decides which entry
 * each slot shows. Refresh redraws the slots from those two after each change, and Show repeats it
 * every frame while clearing the marks in the save.
 */
#include "ui/screens/card/IconPickerView.h"

#include "core/app/GameServices.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "save/data/SaveData.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/card/CardText.h"
#include "ui/screens/card/ProfileCardView.h"

namespace jiffy {
namespace {

constexpr const char* kView = "IconPickerView";

void SetActive(const eng::Handle<eng::GameObject>& o, bool active) {
    if (eng::GameObject* p = o.Get()) p->SetActive(active);
}

}  // namespace

IconPickerView::IconPickerView(const SceneContentLoader& content, ProfileCardView* card) : card_(card) {
    const std::string root = kRoot;
    panel_ =
        VisibilityHandle(MenuViewParts::Require(content, kView, root), VisibilityHandle::Mode::Activation);
    for (int i = 0; i < kSlots; ++i) {
        const std::string path = root + "/Grid/Slot" + std::to_string(i);
        Slot& s = slots_[static_cast<size_t>(i)];
        s.root = MenuViewParts::Require(content, kView, path);
        s.cursor = MenuViewParts::Require(content, kView, path + "/Cursor");
        s.badge = MenuViewParts::Require(content, kView, path + "/New");
        if (eng::GameObject* p = MenuViewParts::Require(content, kView, path + "/Picture"))
            s.picture = p->GetComponent<eng::Image>();
        // The slot number is also the target's id, so a click reports the slot that the list's
        // Pick takes.
        ScreenParts::AddTarget(slotButtons_, MenuViewParts::Require(content, kView, path + "/Face"), i);
    }
    list_.BindArrows(MenuViewParts::Require(content, kView, root + "/Up"),
                     MenuViewParts::Require(content, kView, root + "/Down"));
    // Dragging the bar redraws the slots without syncing the bar, since the bar itself is what
    // moved. The callback holds this, so the view has to stay at its address once built.
    list_.BindScrollbar(MenuViewParts::Require(content, kView, root + "/Scrollbar"),
                        [this] { Refresh(false, false); });
}

void IconPickerView::Open() {
    entries_.clear();
    if (const SaveData* save = GameServices::GetSaveData())
        for (int32_t id : save->IconIds) entries_.push_back({id, save->IsIconNew(id)});
    // The count has to match the entries before Refresh runs, because the list's answers are used
    // as indexes into them.
    list_.SetCount(static_cast<int>(entries_.size()));
    Refresh(false, true);
    list_.PlayArrowsIdle();
}

void IconPickerView::Refresh(bool markSeen, bool updateScrollbar) {
    SaveData* save = GameServices::GetSaveData();
    const int cursor = list_.CursorSlot();
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = slots_[static_cast<size_t>(i)];
        const int at = list_.EntryAt(i);
        SetActive(s.root, at >= 0);
        // A slot past the last entry is hidden and its parts are left alone: with 4 icons owned,
        // slots 4 to 8 stop here.
        if (at < 0) continue;
        const IconEntry& e = entries_[static_cast<size_t>(at)];
        SetActive(s.badge, e.isNew);
        SetActive(s.cursor, i == cursor);
        CardText::ShowIcon(s.picture.Get(), e.id);
        // Clears the mark in the save only. The entry keeps the isNew it was given by Open, so the
        // badge stays up for the rest of the visit.
        if (markSeen && save) save->SetIconNew(e.id, false);
    }
    if (updateScrollbar) list_.SyncScrollbar();
}

void IconPickerView::Show() {
    // Marks are cleared here rather than in Open, so an icon further down the list keeps its mark
    // until it is scrolled into view.
    Refresh(true, false);
    panel_.RequestShow();
    list_.RequestArrows();
}

void IconPickerView::ApplyVisibility() {
    panel_.Apply();
    list_.ApplyArrows();
}

bool IconPickerView::Update(const PlayerInputState& in) {
    const int clicked = slotButtons_.ClickedId();
    // The click is dropped even when nothing comes of it, so it can't take effect on a later
    // frame.
    slotButtons_.ClearClicked();
    const bool confirm = in.IsPressed(in.ConfirmAction()) || in.IsPressed(CursorMenu::kStartBit);
    if ((confirm || clicked >= 0) && !entries_.empty()) {
        CursorMenu::Play(UiSound::Confirm);
        // A click first moves the cursor to its slot, so that Selected below gives the clicked
        // entry; a confirm takes the entry already under the cursor.
        if (clicked >= 0) {
            list_.Pick(clicked);
            Refresh(false, true);
        }
        SaveData* save = GameServices::GetSaveData();
        const int at = list_.Selected();
        if (!save || at < 0) return false;
        // First is the card's icon id. Choosing the icon that is already there is not filtered
        // out: it adds to the count and returns true as well.
        save->PlayerCard.First = entries_[static_cast<size_t>(at)].id;
        save->IncrementTotalB();
        // The card is drawn from the save, so it has to be refreshed after the write to show the
        // new icon.
        if (card_) card_->RefreshCard();
        return true;
    }
    const int dy = list_.VerticalStep(in);
    const int dx = ScrollingList::HorizontalStep(in);
    if (list_.Move(dx, dy)) {
        list_.ReleaseScrollbar();
        CursorMenu::Play(UiSound::Cursor);
        Refresh(false, true);
    }
    return false;
}

void IconPickerView::EnableInput() {
    slotButtons_.ResetAll();
    slotButtons_.SetShownAll(true);
    slotButtons_.SetEnabledAll(true);
    list_.SetInputEnabled(true);
}

void IconPickerView::DisableInput() {
    slotButtons_.SetEnabledAll(false);
    list_.SetInputEnabled(false);
}

}  // namespace jiffy
