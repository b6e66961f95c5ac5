/*
 * Shows one category of owned title words in a window of rows and writes the picked word to the
 * player card in the save. Opening copies the ids and new flags out of the save; later repaints
 * read that copy through the scrolling list, which maps rows to entries. The focused category is
 * held by the profile screen controller, so Open, Show and Update take it as an argument. Show
 * makes the visibility requests and ApplyVisibility carries them out.
 */
#include "ui/screens/card/TitleWordPickerView.h"

#include "core/app/GameServices.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "save/data/SaveData.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/card/CardText.h"
#include "ui/screens/card/PlayerProfileScreenController.h"
#include "ui/screens/card/ProfileCardView.h"

namespace jiffy {
namespace {

constexpr const char* kView = "TitleWordPickerView";

void SetActive(const eng::Handle<eng::GameObject>& o, bool active) {
    if (eng::GameObject* p = o.Get()) p->SetActive(active);
}

}  // namespace

TitleWordPickerView::TitleWordPickerView(const SceneContentLoader& content, int category,
                                         ProfileCardView* card)
    : category_(category == 1 ? 1 : 0), card_(card) {
    panel_ =
        VisibilityHandle(MenuViewParts::Require(content, kView, kPanel), VisibilityHandle::Mode::Activation);
    const std::string root = kLists[category_];
    for (int i = 0; i < kRows; ++i) {
        const std::string path = root + "/Rows/Row" + std::to_string(i);
        Row& r = rows_[static_cast<size_t>(i)];
        r.root = MenuViewParts::Require(content, kView, path);
        r.equipped = MenuViewParts::Require(content, kView, path + "/Equipped");
        r.look = ScreenParts::LookOn(r.root.Get());
        r.badge = MenuViewParts::Require(content, kView, path + "/New");
        r.label = MenuViewParts::RequireText(content, kView, path + "/Label");
        // Face and label share the row number as their id, so a click on either reports the same
        // row. The id is a position in the window, not an index into entries_.
        ScreenParts::AddTarget(rowButtons_, MenuViewParts::Require(content, kView, path + "/Face"), i);
        ScreenParts::AddTarget(rowButtons_, MenuViewParts::Require(content, kView, path + "/Label"), i);
    }
    list_.BindArrows(MenuViewParts::Require(content, kView, root + "/Up"),
                     MenuViewParts::Require(content, kView, root + "/Down"));
    // The bar caused this change, so the callback passes false and does not set it again. It
    // captures this, so the view must stay at its address while the callback is bound.
    list_.BindScrollbar(MenuViewParts::Require(content, kView, root + "/Scrollbar"), [this] {
        Refresh(PlayerProfileScreenController::ActiveWordCategory(), false, false);
    });
}

int32_t TitleWordPickerView::EquippedId() const {
    const SaveData* save = GameServices::GetSaveData();
    if (!save) return 0;
    return category_ == 0 ? save->PlayerCard.Second : save->PlayerCard.Third;
}

void TitleWordPickerView::Open(int activeCategory) {
    entries_.clear();
    if (const SaveData* save = GameServices::GetSaveData()) {
        const auto& owned = category_ == 0 ? save->TitleFirstWordIds : save->TitleSecondWordIds;
        for (int32_t id : owned)
            entries_.push_back(
                {id, category_ == 0 ? save->IsTitleFirstWordNew(id) : save->IsTitleSecondWordNew(id)});
    }
    // The count must match entries_ before Refresh runs, because Refresh indexes entries_ with
    // what the list returns.
    list_.SetCount(static_cast<int>(entries_.size()));
    Refresh(activeCategory, false, true);
    list_.PlayArrowsIdle();
}

void TitleWordPickerView::Refresh(int activeCategory, bool markSeen, bool updateScrollbar) {
    SaveData* save = GameServices::GetSaveData();
    const int32_t equipped = EquippedId();
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows_[static_cast<size_t>(i)];
        const int at = list_.EntryAt(i);
        SetActive(r.root, at >= 0);
        if (at < 0) continue;
        const WordEntry& e = entries_[static_cast<size_t>(at)];
        // isNew is the copy taken in Open, so the badge stays up until the next opening even
        // though Show has already cleared the flag in the save.
        SetActive(r.badge, e.isNew);
        SetActive(r.equipped, e.id == equipped);
        if (AnimatedUiElement* look = r.look.Get())
            look->Play(CursorMenu::kStateNames[activeCategory == category_ && i == list_.CursorRow() ? 2 : 1],
                       false);
        if (eng::Text* t = r.label.Get())
            t->SetText(category_ == 0 ? CardText::FirstWord(e.id) : CardText::SecondWord(e.id));
        if (markSeen && save) {
            if (category_ == 0)
                save->SetTitleFirstWordNew(e.id, false);
            else
                save->SetTitleSecondWordNew(e.id, false);
        }
    }
    if (updateScrollbar) list_.SyncScrollbar();
}

void TitleWordPickerView::Show(int activeCategory) {
    // Arrow and left/right input can move the focus without a repaint, so this one is what moves
    // the highlight to the other list.
    Refresh(activeCategory, true, false);
    if (activeCategory == category_) list_.RequestArrows();
    if (category_ == 0) panel_.RequestShow();
}

void TitleWordPickerView::ApplyVisibility() {
    list_.ApplyArrows();
    // Both lists hold a handle on the same panel. The test matches the one in Show, so a single
    // handle requests and applies it.
    if (category_ == 0) panel_.Apply();
}

bool TitleWordPickerView::Update(const PlayerInputState& in, int activeCategory) {
    const bool focused = activeCategory == category_;
    const int clicked = rowButtons_.ClickedId();
    rowButtons_.ClearClicked();
    const bool confirm = focused && (in.IsPressed(in.ConfirmAction()) || in.IsPressed(CursorMenu::kStartBit));
    if ((confirm || clicked >= 0) && !entries_.empty()) {
        CursorMenu::Play(UiSound::Confirm);
        if (clicked >= 0) {
            list_.Pick(clicked);
            PlayerProfileScreenController::SetActiveWordCategory(category_);
            Refresh(activeCategory, false, true);
        }
        // focused was worked out from the argument before the click moved the focus. With
        // activeCategory 0, a click on row 2 of list 1 picks that row and makes category 1 active,
        // but focused is still false and the card keeps its word.
        if (focused) {
            SaveData* save = GameServices::GetSaveData();
            const int at = list_.Selected();
            if (save && at >= 0) {
                (category_ == 0 ? save->PlayerCard.Second : save->PlayerCard.Third) =
                    entries_[static_cast<size_t>(at)].id;
                save->IncrementTotalB();
            }
        }
        if (card_) card_->RefreshCard();
        return true;
    }
    // The arrows of either list move the focus to their list (and scroll it once it has the focus).
    const int dy = list_.VerticalStep(in);
    if (list_.ArrowClicked()) PlayerProfileScreenController::SetActiveWordCategory(category_);
    if (!focused) return false;
    // A vertical step wins over a horizontal one, so a diagonal press scrolls and keeps the focus
    // here.
    const int dx = dy == 0 ? ScrollingList::HorizontalStep(in) : 0;
    if (dx != 0) {
        PlayerProfileScreenController::SetActiveWordCategory(1 - category_);
        CursorMenu::Play(UiSound::Cursor);
        return false;
    }
    if (dy != 0 && list_.Move(0, dy)) {
        list_.ReleaseScrollbar();
        CursorMenu::Play(UiSound::Cursor);
        Refresh(activeCategory, false, true);
    }
    return false;
}

void TitleWordPickerView::EnableInput() {
    rowButtons_.ResetAll();
    rowButtons_.SetShownAll(true);
    rowButtons_.SetEnabledAll(true);
    list_.SetInputEnabled(true);
}

void TitleWordPickerView::DisableInput() {
    rowButtons_.SetEnabledAll(false);
    list_.SetInputEnabled(false);
}

}  // namespace jiffy
