/*
 * Adds a run header to the shared menu list. The constructor looks up the header object and its
 * text; each label refresh shows or hides the header, picks its text from the run's plan, then
 * hands over to the base class.
 */
#include "ui/views/MenuListViewB.h"

#include "core/app/GameManager.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

MenuListViewB::MenuListViewB(const SceneContentLoader& content)
    : MenuListView(content, kPath, std::string(kPath) + "/Panel/Buttons", "MenuListViewB") {
    header_ = MenuViewParts::Require(content, "MenuListViewB", kHeaderPath);
    if (eng::GameObject* h = header_.Get())
        if (eng::GameObject* t = h->FindChild("Text")) headerText_ = t->GetComponent<eng::Text>();
}

void MenuListViewB::RefreshLabels() {
    const bool run = RunMode();
    if (eng::GameObject* h = header_.Get()) h->SetActive(run);
    if (run) {
        // Plans 10 to 12 are the points plans: 11 gets the points header, 13 the time header.
        const int plan = GameManager::Instance()->RunOrder.planId;
        const bool points = plan >= 10 && plan <= 12;
        if (eng::Text* t = headerText_.Get())
            t->SetText(GameManager::Localize(points ? kPointsHeaderKey : kTimeHeaderKey));
    }
    MenuListView::RefreshLabels();
}

}  // namespace jiffy
