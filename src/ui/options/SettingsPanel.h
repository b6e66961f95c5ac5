#pragma once
// The display page of the options screen: window mode, resolution and vertical sync, each a row with
// a caption, its value and two arrows. Vertical sync changes at once; a new window mode or
// resolution is applied by the application root on its next frame. Windowed and borderless
// alternate: the page never picks exclusive full screen, though it shows a stored one as borderless.
#include <array>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;

enum class ArrowSide : int { Left = 0, Right = 1 };

// One row of the display page.
class SettingsRowView {
public:
    static constexpr float kPressSeconds = 0.18f;
    static constexpr const char* kPaths[3] = {"Display/Panel/Rows/Mode", "Display/Panel/Rows/Size",
                                              "Display/Panel/Rows/Sync"};
    static const char* PathFor(int row) { return row >= 0 && row < 3 ? kPaths[row] : ""; }

    SettingsRowView(eng::GameObject* holder, int row);
    void PlayArrow(ArrowSide side, int state);
    void Tick(float dt);
    void SetSelected(bool selected);

    eng::Handle<eng::GameObject> root, bodyA, bodyB;
    eng::Handle<AnimatedUiElement> body;
    eng::Handle<eng::Text> label, value;
    std::array<eng::Handle<AnimatedUiElement>, 2> arrows;
    std::array<eng::Handle<eng::GameObject>, 2> arrowFaces;

private:
    std::array<float, 2> pressed_{0, 0};
};

class SettingsPanel {
public:
    static constexpr int kRowCount = 3;
    static constexpr const char* kTitleKey = "options.display.title";
    static constexpr const char* kRowKeys[kRowCount] = {"options.display.mode", "options.display.size",
                                                        "options.display.vsync"};
    static constexpr const char* kWindowedKey = "options.display.windowed";
    static constexpr const char* kBorderlessKey = "options.display.borderless";
    static constexpr const char* kOnKey = "options.display.on";
    static constexpr const char* kOffKey = "options.display.off";
    static constexpr const char* kSizeFormatKey = "options.display.size_format";

    explicit SettingsPanel(eng::GameObject* holder);

    void Open();
    void ResetRows();
    void EnableInput();
    void DisableInput();
    // True only on a frame in which a click chose another row.
    bool Update(const PlayerInputState& in, bool backClicked);
    void RequestShow() { handle_.RequestShow(); }
    // Applied once a frame by the options holder: while shown, the rows follow the settings record.
    void ApplyVisibility(float dt);
    VisibilityHandle& Handle() { return handle_; }
    SettingsRowView& Row(int i) { return *rows_[static_cast<size_t>(i)]; }
    AnimatedButtonGroup& BodyButtons() { return bodyButtons_; }
    AnimatedButtonGroup& LeftButtons() { return leftButtons_; }
    AnimatedButtonGroup& RightButtons() { return rightButtons_; }
    void RefreshRows(int selected);

    // The settings record's three display fields.
    static int GetWindowMode();
    static void SetWindowMode(int mode);
    static int GetResolutionIndex();
    static void SetResolutionIndex(int index);
    static bool GetVsync();
    static void SetVsync(bool on);
    // Which resolution entries the display can show; every entry when unknown (tests set their own).
    static std::function<bool(int)>& ResolutionFilter();
    // The window mode after a step: windowed and borderless alternate, exclusive becomes borderless.
    static int SteppedWindowMode(int mode, int d);

    bool decided = false;
    bool cancelled = false;
    int cursor = 0;

private:
    bool SelectRowByPointer();
    void ReadDirections(const PlayerInputState& in, int& valueDelta, int& rowDelta) const;
    void ChangeValue(const PlayerInputState& in);
    void ChangeRow(int row, int d);

    VisibilityHandle handle_;
    eng::Handle<eng::Text> title_;
    std::array<std::unique_ptr<SettingsRowView>, kRowCount> rows_;
    AnimatedButtonGroup bodyButtons_, leftButtons_, rightButtons_;
};

}  // namespace jiffy
