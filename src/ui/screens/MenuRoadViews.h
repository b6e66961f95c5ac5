#pragma once
// The views of the main road of menus, the main menu grid, the world carousel and the stage grid,
// registered with the interface root as one view set. The stage grid also keeps the progress each
// world has acknowledged, which the boot flow sets from the loaded save (OnSaveLoaded).
#include <memory>

#include "ui/framework/UiViewSet.h"

namespace jiffy {

class MainMenuGridView;
class StageSelectView;
class WorldSelectView;

class MenuRoadViews : public UiViewSet {
public:
    explicit MenuRoadViews(const SceneContentLoader& content);
    ~MenuRoadViews() override;

    void ApplyVisibility() override;
    void Tick(float dt) override;
    void OnSaveLoaded() override;

    // The views of the bound interface root, or null before binding.
    static MenuRoadViews* Get();
    static StageSelectView* StageSelect();
    static MainMenuGridView* MainMenuGrid();
    static WorldSelectView* WorldSelect();

private:
    std::unique_ptr<StageSelectView> stageSelect_;
    std::unique_ptr<MainMenuGridView> mainMenuGrid_;
    std::unique_ptr<WorldSelectView> worldSelect_;
};

}  // namespace jiffy
