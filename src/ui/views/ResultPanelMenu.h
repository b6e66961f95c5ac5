#pragma once
// The one cursor menu of the two result panels: their row of buttons with captions, the decision
// (confirm, start or a click; there is no cancel, the result is kept) and the switching of the
// buttons' targets. A panel whose row has more than one choice also moves between them by left and
// right, wrapping. What a decision does to the rest of the panel is the panel's own.
#include "ui/framework/CursorMenu.h"

namespace jiffy {

class PlayerInputState;

class ResultPanelMenu {
public:
    ResultPanelMenu(const ResultPanelMenu&) = delete;
    ResultPanelMenu& operator=(const ResultPanelMenu&) = delete;

    bool decided = false;

    void EnableInput();
    void DisableInput();
    // One frame of the decision test on this frame's input: true once decided.
    bool Update();
    bool Update(const PlayerInputState& in);
    CursorMenu& Menu() { return menu_; }

protected:
    enum class Choices { kOne, kRow };
    explicit ResultPanelMenu(Choices choices) : choices_(choices) {}
    ~ResultPanelMenu() = default;

    // Clears decided, puts caption i on button i and resets it, and the cursor on `first`; the
    // buttons' targets stay off until EnableInput.
    void OpenMenu(const char* const* captionKeys, int count, int first);
    // The panel's part of the frame of a decision.
    virtual void OnDecided() = 0;

    CursorMenu menu_;

private:
    Choices choices_;
};

}  // namespace jiffy
