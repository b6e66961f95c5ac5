#pragma once
// The main menu's grid of seven items on three rows of three cells: the play item and the options
// item cover two cells each. It keeps the cursor cell for the whole run, skips items that are still
// locked, shows each item's look (normal, cursor, chosen, locked) and the hint of the item under the
// cursor on the bottom bar, and spawns the burst that announces an item just unlocked.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;
class SceneContentLoader;

enum class MainMenuItem : int32_t {
    Worlds = 0,
    Runs = 1,
    PlayerCard = 2,
    DailyDraw = 3,
    Records = 4,
    Collection = 5,
    Options = 6,
};
inline constexpr int kMainMenuItemCount = 7;

enum class MainMenuItemState : int32_t { Normal = 0, Cursor = 1, Decided = 2, Locked = 3 };

class MainMenuGridView {
public:
    static constexpr const char* kRootPath = "UiRoot/MainMenu";
    static constexpr const char* kNoticeTemplatePath = "UiRoot/MainMenu/UnlockNotice";
    static constexpr const char* kCaptionKey = "menu.caption";
    static constexpr int kWidth = 3, kHeight = 3;
    static constexpr int kStartBit = 22, kRightMouseBit = 25;

    // The item of each cell, [row][column], row 0 at the top.
    static constexpr MainMenuItem kCells[kHeight][kWidth] = {
        {MainMenuItem::Worlds, MainMenuItem::Worlds, MainMenuItem::Runs},
        {MainMenuItem::PlayerCard, MainMenuItem::DailyDraw, MainMenuItem::Records},
        {MainMenuItem::Collection, MainMenuItem::Options, MainMenuItem::Options},
    };
    static constexpr glm::ivec2 kHomeCells[kMainMenuItemCount] = {{0, 0}, {2, 0}, {0, 1}, {1, 1},
                                                                  {2, 1}, {0, 2}, {1, 2}};
    static const std::array<const char*, kMainMenuItemCount> kItemNames;
    static const std::array<const char*, kMainMenuItemCount> kTitleKeys;
    static const std::array<const char*, kMainMenuItemCount> kHintKeys;

    bool decided = false;
    bool cancelled = false;

    explicit MainMenuGridView(const SceneContentLoader& content);

    void Open();
    void Show();
    bool ApplyVisibility() { return handle_.Apply(); }
    // One frame of input; true only when an item was chosen (a cancel shows in the two flags).
    bool Update(const PlayerInputState& in, bool backClicked);

    static MainMenuItem SelectedItem() { return ItemAt(cursor); }
    static MainMenuItem ItemAt(glm::ivec2 cell) { return kCells[cell.y][cell.x]; }
    static glm::ivec2 HomeCellOf(MainMenuItem item) { return kHomeCells[static_cast<int>(item)]; }
    // Items 1 to 4 open with feature flags 0 to 3; the others are never locked.
    static bool IsLocked(MainMenuItem item, const std::array<bool, 4>& features);

    // The cursor walk of one move, on its own so that it can be reasoned about: returns where the
    // cursor ends and whether the move lands on another item (which sounds).
    struct Step {
        glm::ivec2 cell;
        bool sounds = false;
    };
    static Step Walk(glm::ivec2 from, int dx, int dy, const std::array<bool, 4>& features);

    // Whether each item's screen can be entered yet; a chosen item that cannot is refused.
    void SetReady(const std::array<bool, kMainMenuItemCount>& ready) { ready_ = ready; }
    static constexpr const char* kNotReadyKey = "menu.hint.not_ready";

    void RefreshLockStates();
    void DisableInput() { buttons_.SetEnabledAll(false); }
    eng::GameObject* SpawnUnlockNotice(MainMenuItem item);
    void PlayItemState(MainMenuItem item, MainMenuItemState state, bool atOnce);
    void UpdateTicker(bool force);
    AnimatedButtonGroup& Buttons() { return buttons_; }
    VisibilityHandle& Handle() { return handle_; }
    eng::GameObject* ItemObject(MainMenuItem item) const;

    // The cursor cell survives from one visit of the menu to the next.
    static glm::ivec2 cursor;

private:
    void BindItem(const SceneContentLoader& content, int item);
    void RefreshCells();
    void SetItemTexts(int item);
    bool Confirm(const PlayerInputState& in);
    void Navigate(const PlayerInputState& in);
    static std::array<bool, 4> Features();

    VisibilityHandle handle_;
    eng::Handle<eng::GameObject> noticeTemplate_;
    std::array<eng::Handle<AnimatedUiElement>, kMainMenuItemCount> items_;
    std::array<eng::Handle<eng::RectTransform>, kMainMenuItemCount> anchors_;
    std::array<eng::Handle<eng::Text>, kMainMenuItemCount> titles_;
    std::array<eng::Handle<eng::Text>, kMainMenuItemCount> shadows_;
    std::array<eng::Handle<eng::Text>, kMainMenuItemCount> captions_;
    std::array<eng::Handle<eng::GameObject>, kMainMenuItemCount> prompts_;
    std::array<eng::Handle<eng::GameObject>, kMainMenuItemCount> locks_;
    AnimatedButtonGroup buttons_;
    std::array<bool, kMainMenuItemCount> ready_{true, true, true, true, true, true, true};
};

}  // namespace jiffy
