/*
 * Builds the three menu views together and hands them out through static accessors that look up
 * the bound interface root on each call. Callers must therefore expect null while no root or view
 * set exists. Each tick applies the visibility of the grid and the carousel, while the stage grid
 * gets the frame time.
 */
#include "ui/screens/MenuRoadViews.h"

#include "core/app/GameManager.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/MainMenuGridView.h"
#include "ui/screens/StageSelectView.h"
#include "ui/screens/WorldSelectView.h"

namespace jiffy {
namespace {

// Constructed during static initialisation, but the views are only built when the registered
// function is called with the content.
const UiViewSetRegistration kViews([](const SceneContentLoader& content) -> std::unique_ptr<UiViewSet> {
    return std::make_unique<MenuRoadViews>(content);
});

}  // namespace

MenuRoadViews::MenuRoadViews(const SceneContentLoader& content)
    : stageSelect_(std::make_unique<StageSelectView>(content)),
      mainMenuGrid_(std::make_unique<MainMenuGridView>(content)),
      worldSelect_(std::make_unique<WorldSelectView>(content)) {}

// Defined here because the unique_ptr members need the complete view types, which the header only
// forward-declares.
MenuRoadViews::~MenuRoadViews() = default;

void MenuRoadViews::ApplyVisibility() {
    Tick(0);
}

void MenuRoadViews::Tick(float dt) {
    mainMenuGrid_->ApplyVisibility();
    worldSelect_->ApplyVisibility();
    stageSelect_->Tick(dt);
}

void MenuRoadViews::OnSaveLoaded() {
    // Progress earned before this run of the game is not revealed again.
    GameManager* gm = GameManager::Get();
    if (!gm) return;
    // Each world gets the same value, the bonus total at load.
    for (int world : GameManager::GetIdList())
        stageSelect_->acknowledged[world] = static_cast<int>(gm->GetBonusTotal());
}

MenuRoadViews* MenuRoadViews::Get() {
    UiViewRoot* ui = GameManager::GetUiRoot();
    return ui ? ui->ViewSet<MenuRoadViews>() : nullptr;
}

StageSelectView* MenuRoadViews::StageSelect() {
    MenuRoadViews* v = Get();
    return v ? v->stageSelect_.get() : nullptr;
}

MainMenuGridView* MenuRoadViews::MainMenuGrid() {
    MenuRoadViews* v = Get();
    return v ? v->mainMenuGrid_.get() : nullptr;
}

WorldSelectView* MenuRoadViews::WorldSelect() {
    MenuRoadViews* v = Get();
    return v ? v->worldSelect_.get() : nullptr;
}

}  // namespace jiffy
