/*
 * Draws the player card from the save and holds which of the two tabs is current. Update turns the
 * frame's input into a cancel or a tab change, after which RefreshTabs redraws both headers, the
 * card and the hint. The screen's controller reads tab and cancelled after Update to choose the
 * picker or to leave. The save is only read here; whoever changes the card in it calls RefreshCard
 * afterwards.
 */
#include "ui/screens/card/ProfileCardView.h"

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "save/file/SaveFileManager.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/framework/WidgetLook.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/card/CardText.h"

namespace jiffy {

ProfileCardView::ProfileCardView(const SceneContentLoader& content) {
    const std::string root = kRoot;
    const char* view = "ProfileCardView";
    panel_ =
        VisibilityHandle(MenuViewParts::Require(content, view, root), VisibilityHandle::Mode::Activation);
    caption_ = MenuViewParts::RequireText(content, view, root + "/Card/Header/Label");
    title_ = MenuViewParts::RequireText(content, view, root + "/Card/Title");
    name_ = MenuViewParts::RequireText(content, view, root + "/Card/Name");
    if (eng::GameObject* o = MenuViewParts::Require(content, view, root + "/Card/Icon/Picture"))
        icon_ = o->GetComponent<eng::Image>();
    for (int t = 0; t < 2; ++t) {
        ProfileTab& tab = tabs_[t];
        tab.selectedObject = MenuViewParts::Require(content, view, root + kSelectedObjects[t]);
        tab.selectedLabel = MenuViewParts::RequireText(content, view, root + kSelectedLabels[t]);
        eng::GameObject* unselected = MenuViewParts::Require(content, view, root + kUnselectedObjects[t]);
        tab.unselectedObject = unselected;
        tab.unselectedLabel = MenuViewParts::RequireText(content, view, root + kUnselectedLabels[t]);
        // The tab number is the target's id, so a click names the tab to switch to. The arrows use
        // 0 for the previous tab and 1 for the next in the same way.
        ScreenParts::AddTarget(tabButtons_, unselected, t);
        if (unselected) unselectedLooks_[t] = unselected->GetComponent<WidgetLook>();
        const std::string arrow = root + (t == 0 ? "/Tabs/Prev" : "/Tabs/Next");
        eng::GameObject* a = MenuViewParts::Require(content, view, arrow);
        arrows_[t] = ScreenParts::LookOn(a);
        ScreenParts::AddTarget(arrowButtons_, MenuViewParts::Require(content, view, arrow + "/Face"), t);
    }
}

void ProfileCardView::Open() {
    // The view can outlive a visit, so the flags are cleared each time: a cancel left over from
    // the last visit would end the controller's loop as soon as the fade settles.
    done = cancelled = false;
    tab = 0;
    for (int t = 0; t < 2; ++t) {
        const std::string label = GameManager::Localize(kTabKeys[t]);
        if (eng::Text* l = tabs_[t].selectedLabel.Get()) l->SetText(label);
        // Both labels carry the same text, since RefreshTabs shows only one of the two at a time.
        if (eng::Text* l = tabs_[t].unselectedLabel.Get()) l->SetText(label);
    }
    for (auto& a : arrows_)
        if (AnimatedUiElement* e = a.Get()) e->Play(kArrowStates[0], true);
    for (int t = 0; t < 2; ++t)
        if (AnimatedUiElement* e = arrows_[t].Get()) e->Play(kArrowStates[t == tab ? 2 : 1], false);
    RefreshTabs();
    arrowButtons_.ResetAll();
    tabButtons_.ResetAll();
}

void ProfileCardView::RefreshTabs() {
    if (eng::Text* c = caption_.Get()) c->SetText(GameManager::Localize(kCaptionKey));
    RefreshCard();
    // Both headers are set in full from tab rather than toggled, so the result is right whatever
    // was showing before.
    for (int t = 0; t < 2; ++t) {
        const bool current = tab == t;
        const ProfileTab& parts = tabs_[t];
        if (eng::GameObject* o = parts.selectedObject.Get()) o->SetActive(current);
        if (eng::Text* l = parts.selectedLabel.Get()) l->Object().SetActive(current);
        if (eng::GameObject* o = parts.unselectedObject.Get()) o->SetActive(!current);
        if (eng::Text* l = parts.unselectedLabel.Get()) l->Object().SetActive(!current);
        // A face is hidden while still highlighted when it is clicked, and Update only looks after
        // the face of the other tab. Without this reset it would come back highlighted.
        if (WidgetLook* look = unselectedLooks_[t].Get()) look->SetState(WidgetLook::State::Normal);
    }
    ScreenParts::SetHint(kHintKeys[tab]);
}

void ProfileCardView::RefreshCard() {
    const SaveData* save = GameServices::GetSaveData();
    // Without a save the card keeps whatever it last showed.
    if (!save) return;
    CardText::ShowIcon(icon_.Get(), save->PlayerCard.First);
    if (eng::Text* t = title_.Get())
        t->SetText(CardText::Title(save->PlayerCard.Second, save->PlayerCard.Third));
    if (eng::Text* name = name_.Get())
        if (auto* saves = name->GetWorld().FindFirst<SaveFileManager>(true))
            CardText::ShowName(name, saves->PlayerName());
}

void ProfileCardView::EnableInput() {
    arrowButtons_.SetShownAll(true);
    tabButtons_.SetShownAll(true);
    arrowButtons_.SetEnabledAll(true);
    tabButtons_.SetEnabledAll(true);
}

// Only the enabled state is taken away; the targets stay marked as shown.
void ProfileCardView::DisableInput() {
    arrowButtons_.SetEnabledAll(false);
    tabButtons_.SetEnabledAll(false);
}

void ProfileCardView::Update(const PlayerInputState& in, bool backClicked) {
    if (in.IsPressed(in.CancelAction()) || in.IsPressed(CursorMenu::kRightMouseBit) || backClicked) {
        CursorMenu::Play(UiSound::Cancel);
        done = cancelled = true;
    }
    // Held shoulder buttons count through their repeats, so the tabs keep switching while one is
    // held.
    const auto seen = [&](InputAction a) { return in.IsPressed(a) || in.IsRepeated(a); };
    const int arrow = arrowButtons_.ClickedId();
    int step = 0;
    if (seen(InputAction::LeftShoulder) || arrow == 0) step = -1;
    // Tested second, so right wins when both directions come in the same frame.
    if (seen(InputAction::RightShoulder) || arrow == 1) step = 1;
    arrowButtons_.ClearClicked();
    if (step != 0) {
        // The added 2 keeps the left side of the remainder from going negative: from tab 0 a step
        // of -1 gives (2 + 0 - 1) % 2 = 1. With two tabs, either direction lands on the other one.
        tab = (2 + tab + step) % 2;
        CursorMenu::Play(UiSound::Cursor);
        // The arrow on the side of the step is nudged even when a shoulder button caused it.
        if (AnimatedUiElement* e = arrows_[step > 0 ? 1 : 0].Get()) e->Play(kArrowStates[3], true);
        RefreshTabs();
    }
    const int hovered = tabButtons_.HoveredId();
    // Taken after a possible step, so 1 - tab is the face that is unselected now.
    if (WidgetLook* look = unselectedLooks_[1 - tab].Get()) {
        const auto state = hovered == 1 - tab ? WidgetLook::State::Cursor : WidgetLook::State::Normal;
        // The look is set only when it differs, not again on every frame of a hover.
        if (look->Current() != state) look->SetState(state);
    }
    const int clicked = tabButtons_.ClickedId();
    tabButtons_.ClearClicked();
    // Compared with the tab as it stands after a shoulder or arrow step. If that step already
    // reached the clicked tab, the click does nothing more, so there is no second sound or redraw.
    if (clicked >= 0 && (clicked == 1 ? 1 : 0) != tab) {
        tab = clicked == 1 ? 1 : 0;
        CursorMenu::Play(UiSound::Cursor);
        RefreshTabs();
    }
}

}  // namespace jiffy
