#pragma once
// The interface root: created over the interface content scene once everything has loaded, it
// holds one instance of each view, steps the screen fader, and once a frame applies the visibility
// of every view in a fixed order (after all screens, stages and routines have asked for theirs).
// While time is stopped nothing is faded, shown or hidden.
#include <memory>

#include "engine/scene/Component.h"

namespace jiffy {

class FadeOverlayView;
class PopupMessageView;
class PromptIndicatorView;
class SceneContentLoader;
class StageSelectView;
class TickerView;

class UiViewRoot : public eng::Component {
public:
    static constexpr int kExecutionOrder = 90000;  // the last LateUpdate before the click targets clear

    UiViewRoot();
    ~UiViewRoot() override;

    void Bind(const SceneContentLoader& content);
    void LateUpdate() override;
    // The fader step and the apply pass of one frame (LateUpdate with the frame's time).
    void Step(float dt);

    FadeOverlayView* FadeOverlay() const { return fadeOverlay_.get(); }
    PromptIndicatorView* PromptIndicator() const { return promptIndicator_.get(); }
    TickerView* Ticker() const { return ticker_.get(); }
    PopupMessageView* PopupMessage() const { return popupMessage_.get(); }
    StageSelectView* StageSelect() const { return stageSelect_.get(); }
    bool Bound() const { return bound_; }

private:
    std::unique_ptr<PromptIndicatorView> promptIndicator_;
    std::unique_ptr<StageSelectView> stageSelect_;
    std::unique_ptr<FadeOverlayView> fadeOverlay_;
    std::unique_ptr<TickerView> ticker_;
    std::unique_ptr<PopupMessageView> popupMessage_;
    bool bound_ = false;
};

}  // namespace jiffy
