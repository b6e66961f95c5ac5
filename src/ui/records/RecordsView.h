#pragma once
// The records board: this month's leaderboard of one run at a time on a carousel of three panels
// (the run, the one before and the one after), switched between the global top three and the
// entries around the player. A row shows the rank, the entry's player card (icon and two title
// words), the name exactly as the player wrote it, and the score as points or a time.
#include <array>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class KeyedSpriteSwitcher;
class PlayerInputState;
struct LeaderboardRow;
struct RecordsStore;
enum class PointerGesture : int32_t;

// One row of a panel.
class RecordEntryRow {
public:
    static constexpr size_t kNameLimit = 24;  // code points shown of a name; longer ones end in an ellipsis
    RecordEntryRow(eng::GameObject* panel, int row);
    void Show(const LeaderboardRow& entry, bool pointsPlan);
    void Hide();

    // The name as it is drawn: valid UTF-8, at most kNameLimit code points.
    static std::string ShownName(const std::string& name);

    eng::Handle<eng::GameObject> root;
    eng::Handle<KeyedSpriteSwitcher> rankIcon;
    eng::Handle<eng::Text> rankText, titleText, nameText, scoreLabel, scoreText;
    eng::Handle<eng::Image> cardIcon;
};

// One of the carousel's three panels: 0 the current run, 1 the one before, 2 the one after.
class RecordsLevelPanel {
public:
    static constexpr int kRows = 3;
    RecordsLevelPanel(eng::GameObject* holder, int index);
    void Refresh(const RecordsStore& store, int plan, bool aroundPlayer);
    int PlanOf(int plan) const;
    RecordEntryRow& Row(int i) { return *rows_[static_cast<size_t>(i)]; }
    eng::GameObject* Empty() const;

private:
    int index_;
    std::array<std::unique_ptr<RecordEntryRow>, kRows> rows_;
    eng::Handle<eng::Text> emptyText_;
    eng::Handle<eng::Text> caption_;
};

class RecordsView {
public:
    static constexpr int kPlanCount = 18;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kPanelSpacing = 1800;  // canvas units between the panels' centres
    static constexpr const char* kTitleKey = "records.title";
    static constexpr const char* kTopKey = "records.mode.top";
    static constexpr const char* kAroundKey = "records.mode.around";

    RecordsView(eng::GameObject* holder, const RecordsStore& store);
    ~RecordsView();

    void Open();
    void EnableInput();
    void DisableInput();
    void RefreshHeader();
    void RefreshPanels();
    // True on the frame the player leaves.
    bool Update(const PlayerInputState& in, bool backClicked, PointerGesture release, float dt);
    void RequestShow() { handle_.RequestShow(); }
    VisibilityHandle& Handle() { return handle_; }
    RecordsLevelPanel& Panel(int i) { return *panels_[static_cast<size_t>(i)]; }
    AnimatedButtonGroup& ArrowButtons() { return arrowButtons_; }
    AnimatedButtonGroup& ToggleButton() { return toggleButton_; }
    eng::Text* Caption() const { return caption_.Get(); }
    bool Sliding() const { return slide_ != 0; }

    bool decided = false;
    bool cancelled = false;
    int plan = 0;
    bool aroundPlayer = false;

private:
    void SetOffset(float x);

    const RecordsStore& store_;
    VisibilityHandle handle_;
    eng::Handle<eng::Text> title_, caption_, modeLabel_;
    eng::Handle<eng::RectTransform> container_;
    std::array<std::unique_ptr<RecordsLevelPanel>, 3> panels_;
    std::array<eng::Handle<AnimatedUiElement>, 2> arrows_;
    AnimatedButtonGroup arrowButtons_, toggleButton_;
    int slide_ = 0;  // -1 towards the previous run, +1 towards the next, 0 at rest
    float slideTime_ = 0;
};

}  // namespace jiffy
