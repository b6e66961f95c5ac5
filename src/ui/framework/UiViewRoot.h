#pragma once
// The interface root: created over the interface content scene once everything has loaded, it
// holds one instance of each view, steps the screen fader, and once a frame applies the visibility
// of every view in a fixed order (after all screens, stages and routines have asked for theirs).
// While time is stopped nothing is faded, shown or hidden.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UiViewSet.h"

namespace jiffy {

class BadgeView;
class BannerPairView;
class CaptionCountView;
class CountLabelView;
class CounterLabel;
class FadeOverlayView;
class MenuListViewA;
class MenuListViewB;
class MenuListViewC;
class MenuListViewD;
class MessagePanelView;
class OverlayPopupView;
class PlainPanelView;
class ProgressHudView;
class PromptPanelView;
class SharedFontLabel;
class SharedFontLabelB;
class PopupMessageView;
class PromptIndicatorView;
class RecordsListView;
class SceneContentLoader;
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
    // Tells the registered view sets that the boot flow has loaded the save.
    void OnSaveLoaded();

    FadeOverlayView* FadeOverlay() const { return fadeOverlay_.get(); }
    PromptIndicatorView* PromptIndicator() const { return promptIndicator_.get(); }
    TickerView* Ticker() const { return ticker_.get(); }
    PopupMessageView* PopupMessage() const { return popupMessage_.get(); }
    bool Bound() const { return bound_; }
    // The stage's views and the small panels of the menus.
    PlainPanelView* MenuBackdrop() const { return plainPanel_.get(); }
    MenuListViewC* PauseList() const { return menuListC_.get(); }
    MenuListViewD* FailedList() const { return menuListD_.get(); }
    MenuListViewB* RunList() const { return menuListB_.get(); }
    BannerPairView* Banner() const { return bannerPair_.get(); }
    SharedFontLabel* FailNotice() const { return sharedFontLabel_.get(); }
    OverlayPopupView* ClearPopup() const { return overlayPopup_.get(); }
    SharedFontLabelB* RunFailNotice() const { return sharedFontLabelB_.get(); }
    CounterLabel* Points() const { return counterLabel_.get(); }
    CaptionCountView* Progress() const { return captionCount_.get(); }
    CountLabelView* CourseCount() const { return courseCount_.get(); }
    BadgeView* CourseBadge() const { return courseBadge_.get(); }
    MessagePanelView* MessagePanel() const { return messagePanel_.get(); }
    ProgressHudView* StageHud() const { return stageHud_.get(); }
    PromptPanelView* StagePrompt() const { return promptPanel_.get(); }
    // The results screen's two panels: a single stage's and a run's.
    RecordsListView* StageResult() const { return records_.get(); }
    MenuListViewA* RunResult() const { return runResult_.get(); }
    // The views a screen module registered (UiViewSet), or null before binding.
    template <typename T>
    T* ViewSet() const {
        for (const auto& set : viewSets_)
            if (T* t = dynamic_cast<T*>(set.get())) return t;
        return nullptr;
    }

private:
    std::unique_ptr<PlainPanelView> plainPanel_;
    std::unique_ptr<PromptIndicatorView> promptIndicator_;
    std::unique_ptr<MenuListViewC> menuListC_;
    std::unique_ptr<MenuListViewD> menuListD_;
    std::unique_ptr<MenuListViewB> menuListB_;
    std::unique_ptr<BannerPairView> bannerPair_;
    std::unique_ptr<SharedFontLabel> sharedFontLabel_;
    std::unique_ptr<OverlayPopupView> overlayPopup_;
    std::unique_ptr<SharedFontLabelB> sharedFontLabelB_;
    std::unique_ptr<CounterLabel> counterLabel_;
    std::unique_ptr<CaptionCountView> captionCount_;
    std::unique_ptr<CountLabelView> courseCount_;
    std::unique_ptr<BadgeView> courseBadge_;
    std::unique_ptr<MessagePanelView> messagePanel_;
    std::unique_ptr<ProgressHudView> stageHud_;
    std::unique_ptr<PromptPanelView> promptPanel_;
    std::unique_ptr<FadeOverlayView> fadeOverlay_;
    std::unique_ptr<TickerView> ticker_;
    std::unique_ptr<PopupMessageView> popupMessage_;
    std::unique_ptr<RecordsListView> records_;
    std::unique_ptr<MenuListViewA> runResult_;
    std::vector<std::unique_ptr<UiViewSet>> viewSets_;
    bool bound_ = false;
};

}  // namespace jiffy
