/*
 * Runs the two-row menu of the daily draw on top of CursorMenu. Open sets the texts and the usable
 * rows for a mode and clears the last decision, EnableInput then makes the rows clickable, and
 * Update turns one frame of input into a decision, a refusal or a cancel. A row's number serves as
 * its button index and its click id alike, so the rows must be added in the order of kRowNames.
 */
#include "ui/screens/draw/DailyDrawView.h"

#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/screens/ScreenParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "DailyDrawView";

std::string WithNumber(const std::string& key, int32_t n) {
    std::string text = GameManager::Localize(key);
    // Only the first {0} is replaced, and a text without one is returned as it is. A negative n
    // shows as 0, since the cast would make 4294967295 of -1.
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, MenuViewParts::FormatNumber(static_cast<uint32_t>(std::max(n, 0))));
    return text;
}

}  // namespace

DailyDrawView::DailyDrawView(const SceneContentLoader& content) {
    const std::string root = kRoot;
    panel_ =
        VisibilityHandle(MenuViewParts::Require(content, kView, root), VisibilityHandle::Mode::Activation);
    notice_ = MenuViewParts::RequireText(content, kView, root + "/Notice");
    daily_ = MenuViewParts::Require(content, kView, root + "/Daily");
    dailyCaption_ = MenuViewParts::RequireText(content, kView, root + "/Daily/Caption");
    for (int i = 0; i < 2; ++i) {
        const std::string row = root + "/Rows/" + kRowNames[i];
        eng::GameObject* o = MenuViewParts::Require(content, kView, row);
        if (i == kDrawRow) drawRow_ = o;
        AnimatedUiElement* look = ScreenParts::LookOn(o);
        if (look)
            if (eng::GameObject* l = MenuViewParts::Require(content, kView, row + "/Label"))
                look->label = l->GetComponent<eng::Text>();
        // Face and label carry the same id, so a click on either one selects the row.
        ScreenParts::AddTarget(menu_.Group(), MenuViewParts::Require(content, kView, row + "/Face"), i);
        ScreenParts::AddTarget(menu_.Group(), MenuViewParts::Require(content, kView, row + "/Label"), i);
        // Called for a missing look too, so that the quit row is still the second one added.
        menu_.AddButton(look);
    }
}

void DailyDrawView::Open(DrawMenuMode mode, int32_t regularCost, int32_t firstDrawCost) {
    done = cancelled = false;
    nothingLeft = mode == DrawMenuMode::NothingLeft;
    const auto setNotice = [&](const std::string& text) {
        if (eng::Text* t = notice_.Get()) {
            t->SetText(text);
            t->Object().SetActive(!text.empty());
        }
    };
    setNotice(nothingLeft ? GameManager::Localize(kNothingLeftKey) : std::string());
    if (eng::GameObject* d = daily_.Get()) d->SetActive(mode == DrawMenuMode::FirstOfDay);
    if (eng::Text* c = dailyCaption_.Get()) c->SetText(GameManager::Localize(kDailyKey));
    if (AnimatedUiElement* draw = menu_.Button(kDrawRow))
        draw->SetLabel(mode == DrawMenuMode::FirstOfDay ? WithNumber(kFirstDrawKey, firstDrawCost)
                                                        : WithNumber(kDrawKey, regularCost));
    if (AnimatedUiElement* quit = menu_.Button(kQuitRow)) quit->SetLabel(GameManager::Localize(kQuitKey));
    if (eng::GameObject* row = drawRow_.Get()) row->SetActive(!nothingLeft);
    // Hiding the row is not enough: EnableInput reads this flag to decide which rows react to
    // clicks.
    menu_.SetChoiceEnabled(kDrawRow, !nothingLeft);
    menu_.Open(nothingLeft ? kQuitRow : kDrawRow);
    menu_.Group().ResetAll();
}

void DailyDrawView::EnableInput() {
    menu_.Group().SetShownAll(true);
    // Goes by the choice flags, so the draw row stays off when nothing is left.
    for (int i = 0; i < 2; ++i) menu_.Group().SetEnabled(i, menu_.ChoiceEnabled(i));
}

void DailyDrawView::DisableInput() {
    menu_.Group().SetEnabledAll(false);
}

bool DailyDrawView::Update(const PlayerInputState& in, bool backClicked, uint32_t points, int32_t cost,
                           bool& refused) {
    refused = false;
    const int clicked = menu_.Group().ClickedId();
    const bool confirm =
        in.IsPressed(in.ConfirmAction()) || in.IsPressed(CursorMenu::kStartBit) || clicked >= 0;
    if (confirm) {
        // Cleared at once so that the same click is not taken again in the next frame, which
        // matters after a refusal, when the menu goes on.
        menu_.Group().ClearClicked();
        const int before = menu_.cursor;
        if (clicked >= 0 && menu_.ChoiceEnabled(clicked)) menu_.cursor = clicked;
        // Compared in 64 bits, as points is unsigned and cost signed. Exactly enough is accepted:
        // 300 points pay a cost of 300.
        if (menu_.cursor == kDrawRow && static_cast<int64_t>(points) < static_cast<int64_t>(cost)) {
            // A click may have moved the cursor to the draw row, and this path returns before the
            // highlight below, so the move is shown here.
            if (menu_.cursor != before) {
                menu_.Highlight(menu_.cursor);
                CursorMenu::Play(UiSound::Cursor);
            }
            refused = true;
            return true;
        }
        // Stops further clicks while the decided row plays its animation.
        DisableInput();
        menu_.Highlight(menu_.cursor);
        menu_.PlayDecided(menu_.cursor);
        CursorMenu::Play(UiSound::Confirm);
        if (menu_.cursor == kQuitRow) cancelled = true;
        done = true;
        return true;
    }
    if (menu_.Cancel(in, backClicked)) {
        done = cancelled = true;
        // Returns false although the menu is done, so the caller has to look at cancelled to
        // notice a cancel.
        return false;
    }
    if (!nothingLeft) menu_.Navigate(in);
    return false;
}

}  // namespace jiffy
