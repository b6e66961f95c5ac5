/*
 * Runs the list of option categories: Update moves a cursor over the rows and returns true in the
 * frame the player confirms or cancels. The outcome is left in decided, cancelled and cursor for
 * the caller to read. Open starts afresh on the first row, while ResetChoice clears the outcome
 * but keeps the cursor where it was. All row looks go through PlayRow, except the forced rest
 * state in Open.
 */
#include "ui/options/OptionsCategoryView.h"

#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/ViewParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "OptionsCategoryView";
constexpr int kUp = 0, kDown = 1, kStickUp = 8, kStickDown = 9;

bool PressedOrRepeated(const PlayerInputState& in, int bit) {
    return in.IsPressed(bit) || in.IsRepeated(bit);
}

}  // namespace

OptionsCategoryView::OptionsCategoryView(eng::GameObject* holder) {
    handle_ = VisibilityHandle(viewparts::Find(holder, kView, "Categories"));
    title_ = viewparts::FindText(holder, kView, "Categories/Panel/Header/Label");
    panel_ = viewparts::Find(holder, kView, "Categories/Panel");
    for (int i = 0; i < kRowCount; ++i) {
        eng::GameObject* row = viewparts::Find(holder, kView, kRowPaths[i]);
        if (!row) continue;
        auto* element = row->GetComponent<AnimatedUiElement>();
        if (!element) element = &row->AddComponent<AnimatedUiElement>();
        element->BindOwnParts();
        rows_[static_cast<size_t>(i)] = element;
        // Face and label both report row i, so a click on either chooses the row.
        for (const char* part : {"Face", "Label"})
            if (MenuButtonTarget* t = viewparts::TargetOn(row->FindChild(part), i)) buttons_.Add(t);
        labels_[static_cast<size_t>(i)] = viewparts::FindText(row, kView, "Label");
    }
}

void OptionsCategoryView::PlayRow(int row, int state, bool atOnce) {
    // The kit's rows ease between their looks on their own, so a queued and an immediate request
    // differ only in whether the state is played again.
    if (AnimatedUiElement* e = rows_[static_cast<size_t>(row)].Get())
        e->Play(CursorMenu::kStateNames[state], atOnce && state == 3);
}

void OptionsCategoryView::HighlightAll(int row, bool atOnce) {
    // The cursor row gets state 2 and the others state 1. PlayRow forces only state 3, so atOnce
    // never replays a look from here.
    for (int i = 0; i < kRowCount; ++i) PlayRow(i, i == row ? 2 : 1, atOnce);
}

void OptionsCategoryView::Open() {
    decided = cancelled = false;
    cursor = 0;
    settleTimer = 0;
    for (int i = 0; i < kRowCount; ++i) {
        if (AnimatedUiElement* e = rows_[static_cast<size_t>(i)].Get())
            e->Play(CursorMenu::kStateNames[0], true);
        viewparts::SetText(labels_[static_cast<size_t>(i)].Get(), GameManager::Localize(kRowKeys[i]));
    }
    HighlightAll(cursor, false);
    SetShown(true);
    buttons_.ResetAll();
    viewparts::SetText(title_.Get(), GameManager::Localize(kTitleKey));
    viewparts::SetTickerHint(GameManager::Localize(kHintKey));
}

void OptionsCategoryView::ResetChoice() {
    decided = cancelled = false;
    HighlightAll(cursor, false);
    viewparts::SetTickerHint(GameManager::Localize(kHintKey));
}

void OptionsCategoryView::SetShown(bool shown) {
    // Hiding scales the panel to zero and leaves its object active.
    if (eng::GameObject* p = panel_.Get())
        p->GetTransform().SetLocalScale(shown ? glm::vec3(1) : glm::vec3(0));
}

bool OptionsCategoryView::Update(const PlayerInputState& in, bool backClicked, float dt) {
    const int clicked = buttons_.ClickedId();
    if (in.IsPressed(GameManager::GetConfirmButton()) || in.IsPressed(CursorMenu::kStartBit) ||
        clicked >= 0) {
        // A click moves the cursor to its row first, so the caller finds the choice in cursor
        // however it was made.
        if (clicked >= 0 && clicked < kRowCount) cursor = clicked;
        // Stopping the timer keeps a late settle from putting the cursor look over the chosen look
        // played below.
        settleTimer = 0;
        buttons_.SetEnabledAll(false);
        buttons_.ClearClicked();
        HighlightAll(cursor, false);
        PlayRow(cursor, 3, true);
        GameManager::PlayConfirmSound();
        decided = true;
        return true;
    }
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        backClicked) {
        GameManager::PlayCancelSound();
        // Cancelling sets decided too, so decided alone does not tell a choice from a way out.
        decided = cancelled = true;
        return true;
    }
    // The settle pass runs once the cursor has rested for kSettleSeconds; each move, repeats
    // included, starts the wait again.
    if (settleTimer > 0) {
        settleTimer -= dt;
        if (settleTimer <= 0) {
            settleTimer = 0;
            HighlightAll(cursor, true);
        }
    }
    int d = 0;
    if (PressedOrRepeated(in, kUp) || PressedOrRepeated(in, kStickUp)) d = -1;
    if (PressedOrRepeated(in, kDown) || PressedOrRepeated(in, kStickDown)) d = 1;
    if (d != 0) {
        settleTimer = kSettleSeconds;
        // Adding kRowCount keeps the sum from going negative, so up from row 0 lands on the last
        // row.
        cursor = (kRowCount + cursor + d) % kRowCount;
        GameManager::PlayCursorSound();
        HighlightAll(cursor, false);
    }
    return false;
}

}  // namespace jiffy
