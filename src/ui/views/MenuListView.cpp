/*
 * Builds a two-button menu from scene paths and hands the input rules to CursorMenu. The
 * constructor wires buttons, click targets and captions once; Open then refreshes the captions and
 * starts the cursor on the first choice, and Update is called each frame until it returns true.
 */
#include "ui/views/MenuListView.h"

#include "core/app/GameManager.h"
#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuViewParts.h"

namespace jiffy {
namespace {

// Reuses a target already on the object and overwrites its id; a null object gives null, which the
// callers skip.
MenuButtonTarget* TargetOn(eng::GameObject* o, int id) {
    if (!o) return nullptr;
    MenuButtonTarget* t = o->GetComponent<MenuButtonTarget>();
    if (!t) t = &o->AddComponent<MenuButtonTarget>();
    t->id = id;
    return t;
}

}  // namespace

MenuListView::MenuListView(const SceneContentLoader& content, const std::string& rootPath,
                           const std::string& buttonPath, const char* view) {
    root_ = VisibilityHandle(MenuViewParts::Require(content, view, rootPath), VisibilityHandle::Mode::Scale);
    for (int i = 0; i < kChoiceCount; ++i) {
        const std::string path = buttonPath + "/" + kButtonNames[i];
        eng::GameObject* button = MenuViewParts::Require(content, view, path);
        if (!button) {
            // The empty entry keeps indices in step with Choice: without a Replay button, Leave is
            // still index 1.
            menu_.AddButton(nullptr);
            continue;
        }
        auto& element = button->AddComponent<AnimatedUiElement>();
        element.BindOwnParts();
        // Face and label carry the same id, so a click on either picks choice i.
        for (const char* suffix : {kFirstClickSuffix, kSecondClickSuffix})
            if (MenuButtonTarget* t = TargetOn(MenuViewParts::Require(content, view, path + suffix), i))
                menu_.Group().Add(t);
        if (eng::GameObject* l = MenuViewParts::Require(content, view, path + kLabelSuffix)) {
            l->SetActive(true);
            element.label = l->GetComponent<eng::Text>();
        }
        menu_.AddButton(&element);
    }
    // Looked up without Require because a panel may have no resume hint; the back group then stays
    // empty.
    for (const char* part : kBackParts)
        if (MenuButtonTarget* t = TargetOn(content.FindByPath(rootPath + part), 0)) back_.Add(t);
}

bool MenuListView::RunMode() {
    return GameManager::Exists() && GameManager::Instance()->RunMode != 0;
}

void MenuListView::RefreshLabels() {
    for (int i = 0; i < kChoiceCount; ++i) {
        AnimatedUiElement* b = menu_.Button(i);
        if (!b) continue;
        // The run mode is read at each refresh, so the leave caption follows the mode at the time
        // of opening.
        const char* key = i == 0 ? kReplayKey : RunMode() ? kLeaveRunKey : kLeaveKey;
        b->SetLabel(GameManager::Localize(key));
        menu_.PlayButtonState(i, CursorMenu::ButtonState::Reset, true);
    }
}

void MenuListView::Open() {
    RefreshLabels();
    menu_.Open(0);
}

bool MenuListView::Update() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    // Stands in when there is no input frame, so the menu is still updated.
    static const PlayerInputState kIdle{0};
    return Update(in ? *in : kIdle);
}

bool MenuListView::Update(const PlayerInputState& in) {
    return menu_.Update(in);
}

void MenuListView::Navigate(const PlayerInputState& in) {
    menu_.Navigate(in);
}

}  // namespace jiffy
