#pragma once
// The stage grid of one world: up to 100 slots on two pages of 50, each open once the progress the
// player has acknowledged on this world reaches its requirement, with the cursor of every world, the
// detail card of the selected stage, the two page arrows and the world caption. It lives for the whole
// run: the cursor of each world and the acknowledged progress survive every visit (neither is saved).
#include <array>
#include <map>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"
#include "ui/screens/StageGridCursor.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace jiffy {

class PlayerInputState;
class SceneContentLoader;
class SlotGrid;
class StageSlotParts;

struct StageSelectEntry {
    int world = 0;
    int count = 0;     // stages of the world, from the game database
    int selected = 0;  // 0-based slot of the cursor
};

class StageSelectView {
public:
    // Each stage's picture, made from the stage itself: <folder><kind>_<NNN>.png.
    static constexpr const char* kStageIconFolder = "art/stages/icons/";
    static constexpr int kSlots = 100;
    static constexpr int kPageSlots = 50;
    static constexpr const char* kRootPath = "UiRoot/Stages";
    static constexpr const char* kRequirementKey = "stages.requirement";
    static constexpr const char* kStageNumberKey = "stages.number";
    static constexpr const char* kUnclearedKey = "stages.not_cleared";
    static constexpr const char* kBestKey = "stages.cleared";
    static constexpr int kStartBit = 22, kRightMouseBit = 25, kLeftShoulderBit = 16, kRightShoulderBit = 19;

    bool decided = false;
    bool cancelled = false;
    bool revealing = false;
    int revealStage = 0;
    std::map<int, int> acknowledged;  // world -> the progress last seen on its grid
    std::map<int, StageSelectEntry> worlds;

    explicit StageSelectView(const SceneContentLoader& content);

    void Open();
    // One frame of input; true when confirmed or cancelled.
    bool Update(const PlayerInputState& in, bool backClicked);
    void EnableInput();
    void DisableInput();
    void Show() { frame_.RequestShow(); }
    void ShowPagerParts();
    void RefreshSlots();
    void SelectSlot();
    void RefreshDetail();
    void SetWorldCaption(int world);
    int GetSelectedStage() const;
    // Applies the view's handles, scrolls the page strip and breathes the arrows; once a frame.
    void Tick(float dt);

    int World() const;
    StageSelectEntry* Entry();
    const StageSelectEntry* Entry() const;
    int Acknowledged() const;
    bool IsSlotOpen(int slot) const;
    bool IsSecondPageOpen() const;
    int Reachable() const;
    StageGridCursor Cursor() const;
    StageSlotParts* Slot(int i) const;
    eng::GameObject* RevealTemplate() const { return revealTemplate_.Get(); }
    eng::GameObject* BurstTemplate() const { return burstTemplate_.Get(); }
    eng::RectTransform* PageStrip() const { return pageStrip_.Get(); }
    VisibilityHandle& Frame() { return frame_; }
    AnimatedButtonGroup& SlotTargets() { return slotTargets_; }

private:
    void BuildSlots(const SceneContentLoader& content);
    void BuildWorlds();
    bool TryConfirm(const PlayerInputState& in);
    void Navigate(const PlayerInputState& in);
    static void SetActive(eng::GameObject* o, bool active);

    VisibilityHandle frame_, gridArea_, pageStripHandle_, detailArea_, previousPage_, nextPage_;
    eng::Handle<eng::Text> caption_;
    eng::Handle<eng::Image> captionEmblem_;
    eng::Handle<eng::GameObject> revealTemplate_, burstTemplate_;
    eng::Handle<eng::RectTransform> pageStrip_;
    eng::Handle<SlotGrid> grid_;
    std::array<eng::Handle<StageSlotParts>, kSlots> slots_;
    eng::Handle<eng::Text> detailNumber_, detailName_, detailStatus_;
    eng::Handle<eng::GameObject> detailMedals_[3];
    eng::Handle<eng::GameObject> detailPicture_;
    eng::Handle<eng::Image> detailPictureImage_;
    AnimatedButtonGroup slotTargets_, pagerTargets_;
    float arrowPulse_ = 0;
    float arrowBaseX_[2] = {0, 0};
};

}  // namespace jiffy
