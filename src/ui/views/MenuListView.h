#pragma once
// The shared body of the stage's two-choice lists (replay or leave): a panel found at its own path
// with one kit button per choice, bound and driven by the cursor-menu rules. The lists hold exactly
// the two real choices, so the cursor can never rest on a choice that has no caption.
#include <string>

#include "ui/framework/CursorMenu.h"
#include "ui/framework/VisibilityHandle.h"

namespace jiffy {

class PlayerInputState;
class SceneContentLoader;

class MenuListView {
public:
    enum class Choice { Replay = 0, Leave = 1 };
    static constexpr int kChoiceCount = 2;
    static constexpr const char* kButtonNames[kChoiceCount] = {"Replay", "Leave"};
    static constexpr const char* kFirstClickSuffix = "/Face";
    static constexpr const char* kSecondClickSuffix = "/Label";
    static constexpr const char* kLabelSuffix = "/Label";
    static constexpr const char* kReplayKey = "stage_menu.replay";
    static constexpr const char* kLeaveKey = "stage_menu.leave";
    static constexpr const char* kLeaveRunKey = "stage_menu.leave_run";
    static constexpr const char* kBackParts[2] = {"/Panel/Hints/Resume/Glyph", "/Panel/Hints/Resume/Label"};

    MenuListView(const SceneContentLoader& content, const std::string& rootPath,
                 const std::string& buttonPath, const char* view);
    virtual ~MenuListView() = default;

    // Captions: replay, and leave (or leave the run in run mode); each button is forced to reset.
    virtual void RefreshLabels();
    void Open();
    // One frame: confirm or click decides (true), otherwise up and down move the cursor.
    bool Update();
    bool Update(const PlayerInputState& in);
    void Navigate(const PlayerInputState& in);
    void HighlightAll(int cursor) { menu_.Highlight(cursor); }
    void PlayButtonState(int index, CursorMenu::ButtonState state, bool force) {
        menu_.PlayButtonState(index, state, force);
    }
    void PlayDecided(int index) { menu_.PlayDecided(index); }
    void RequestShow() { root_.RequestShow(); }
    bool ApplyVisibility() { return root_.Apply(); }

    // The panel's resume hint, where it has one: a click on it backs out as the cancel button does.
    AnimatedButtonGroup& BackGroup() { return back_; }
    int Cursor() const { return menu_.cursor; }
    CursorMenu& Menu() { return menu_; }
    AnimatedButtonGroup& Group() { return menu_.Group(); }
    VisibilityHandle& Handle() { return root_; }
    static bool RunMode();

protected:
    VisibilityHandle root_;
    CursorMenu menu_;
    AnimatedButtonGroup back_;
};

}  // namespace jiffy
