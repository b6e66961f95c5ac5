#pragma once
// The clear popup: a dimmed base, a panel with the "cleared" ribbon and medals that springs open,
// and two bursts of confetti at its sides.
#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace jiffy {

class PanelMotion;
class SceneContentLoader;

class OverlayPopupView {
public:
    static constexpr const char* kPath = "UiRoot/ClearPopup";
    static constexpr const char* kPanelPath = "UiRoot/ClearPopup/Panel";
    static constexpr const char* kExtraPaths[2] = {"UiRoot/ClearPopup/ConfettiLeft",
                                                   "UiRoot/ClearPopup/ConfettiRight"};

    explicit OverlayPopupView(const SceneContentLoader& content);
    void ShowExtras();
    void PlayState(int index);  // 0 open, 1 close
    void ApplyVisibility();

    VisibilityHandle root, panel, extraA, extraB;

private:
    eng::Handle<PanelMotion> motion_;
};

}  // namespace jiffy
