#pragma once
// The debug menu of development builds: ten pages of entries that edit progress and settings in
// memory (the next commit of the game writes them), test sounds, grant achievements, jump to any
// stage and start the stage tour. A pad chord (right stick pressed with select) opens and closes it;
// while it is open the overlay reports it so and the main loop holds time, so it reads the pad itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/generic/SingletonBehaviour.h"
#include "debug/menu/DebugMenuPages.h"
#include "debug/menu/DebugStageTour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class DebugMenuPageRowView;
class DebugMenuRowView;
class PlayerInputState;

enum class DebugMenuMode : int32_t { Pages = 0, Items = 1 };

class DebugMenu : public SingletonBehaviour<DebugMenu> {
public:
    static constexpr int kWorldSlots = 32;
    static constexpr int kLanguages = 4;
    static constexpr int kIcons = 99;
    static constexpr int kWords = 300;
    static constexpr int kAchievements = 11;
    static constexpr int kRuns = 18;

    eng::Handle<eng::GameObject> root;      // active while the menu is open
    eng::Handle<eng::GameObject> pageList;  // the page grid
    eng::Handle<eng::GameObject> itemList;  // the entry rows
    std::vector<eng::Handle<DebugMenuPageRowView>> pageRows;
    std::vector<eng::Handle<DebugMenuRowView>> itemRows;
    eng::Handle<eng::Text> headerText, titleText, hintText;
    int32_t pageColumns = 2;  // of the page grid; 0 leaves page mode deaf to input

    static void Fields(eng::FieldList<DebugMenu>& f);
    void Start() override;
    void Update() override;

    bool IsOpen() const;
    static const PlayerInputState* GetPlayerInput();
    static bool IsConfirmPressed();
    static bool IsCancelPressed();
    bool NavigatePages();
    bool NavigateItems();
    void ChangeValue(int delta);
    void JumpToStage(int stageKind, int stageNumber);
    void RefreshAll();

    DebugMenuMode Mode() const { return mode_; }
    int SelectedPage() const { return selectedPage_; }
    int ItemCursor(int page) const { return itemCursor_[static_cast<size_t>(page)]; }
    const std::vector<DebugMenuPage>& Pages() const { return pages_; }
    DebugStageTour& Tour() { return tour_; }
    void SetSelection(int page, int item, DebugMenuMode mode);

private:
    void RefreshModeObjects();
    void RefreshPageList();
    void HighlightPageRow();
    void RefreshItemList();
    void HighlightItemRow();
    void RefreshLabels();
    void RefreshTitle();
    void RefreshHint();
    void RefreshOverlayDisplays();
    void SetOpen(bool open);
    std::string ValueText(const DebugMenuEntry& e, std::string& second) const;

    std::vector<DebugMenuPage> pages_ = BuildDebugMenuPages();
    DebugMenuMode mode_ = DebugMenuMode::Pages;
    std::vector<int> itemCursor_ = std::vector<int>(10, 0);
    int selectedPage_ = 0;
    int iconId_ = 1, firstWordId_ = 1, secondWordId_ = 1, achievementId_ = 1;
    std::array<bool, kWorldSlots> worldCleared_{};
    std::array<int, kWorldSlots> worldRating_{};
    int soundIndex_ = 0, musicIndex_ = 0, runIndex_ = 0;
    DebugStageTour tour_;
};

}  // namespace jiffy
