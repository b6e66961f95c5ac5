/*
 * Builds every view from the content scene in Bind, then once a frame steps the screen fader and
 * turns the visibility requests gathered during the frame into shown or hidden objects. Bind has
 * to come first; until then Step does nothing. Views that belong to a stage are applied last, so
 * that a pause can leave them out.
 */
#include "ui/framework/UiViewRoot.h"

#include "core/app/AppRoot.h"
#include "engine/scene/World.h"
#include "ui/framework/BadgeView.h"
#include "ui/framework/BannerPairView.h"
#include "ui/framework/CaptionCountView.h"
#include "ui/framework/CountLabelView.h"
#include "ui/framework/FadeOverlayView.h"
#include "ui/framework/MessagePanelView.h"
#include "ui/framework/PlainPanelView.h"
#include "ui/framework/PromptIndicatorView.h"
#include "ui/framework/SharedFontLabelB.h"
#include "ui/framework/TickerView.h"
#include "ui/messages/PopupMessageView.h"
#include "ui/views/MenuListViewA.h"
#include "ui/views/MenuListViewB.h"
#include "ui/views/MenuListViewC.h"
#include "ui/views/MenuListViewD.h"
#include "ui/views/OverlayPopupView.h"
#include "ui/views/ProgressHudView.h"
#include "ui/views/PromptPanelView.h"
#include "ui/views/RecordsListView.h"

namespace jiffy {

// Constructor and destructor are defined here because the header only forward-declares the views,
// and unique_ptr needs the complete types to destroy them.
UiViewRoot::UiViewRoot() = default;
UiViewRoot::~UiViewRoot() = default;

// Call it once: a second call would replace the single views but append another copy of each
// registered set.
void UiViewRoot::Bind(const SceneContentLoader& content) {
    plainPanel_ = std::make_unique<PlainPanelView>(content);
    promptIndicator_ = std::make_unique<PromptIndicatorView>(content);
    menuListC_ = std::make_unique<MenuListViewC>(content);
    menuListD_ = std::make_unique<MenuListViewD>(content);
    menuListB_ = std::make_unique<MenuListViewB>(content);
    bannerPair_ = std::make_unique<BannerPairView>(content);
    sharedFontLabel_ = std::make_unique<SharedFontLabel>(content);
    overlayPopup_ = std::make_unique<OverlayPopupView>(content);
    sharedFontLabelB_ = std::make_unique<SharedFontLabelB>(content);
    fadeOverlay_ = std::make_unique<FadeOverlayView>(content);
    counterLabel_ = std::make_unique<CounterLabel>(content);
    captionCount_ = std::make_unique<CaptionCountView>(content);
    ticker_ = std::make_unique<TickerView>(content);
    courseCount_ = std::make_unique<CountLabelView>(content);
    courseBadge_ = std::make_unique<BadgeView>(content);
    popupMessage_ = std::make_unique<PopupMessageView>(content);
    messagePanel_ = std::make_unique<MessagePanelView>(content);
    stageHud_ = std::make_unique<ProgressHudView>(content);
    promptPanel_ = std::make_unique<PromptPanelView>(content);
    records_ = std::make_unique<RecordsListView>(content);
    runResult_ = std::make_unique<MenuListViewA>(content);
    // A factory may return null; skipping it here lets the later loops use each set without a
    // check.
    for (UiViewSetFactory make : UiViewSetRegistration::Factories())
        if (auto set = make(content)) viewSets_.push_back(std::move(set));
    // Set last, since Step uses the view pointers without null checks.
    bound_ = true;
}

void UiViewRoot::OnSaveLoaded() {
    // Reaches only the sets that Bind has created; before that the list is empty and the call has
    // no effect.
    for (const auto& set : viewSets_) set->OnSaveLoaded();
}

void UiViewRoot::LateUpdate() {
    Step(GetWorld().GetTime().deltaTime);
}

void UiViewRoot::Step(float dt) {
    if (!bound_ || GetWorld().GetTime().timeScale == 0) return;
    if (AppRoot::Exists()) {
        ScreenFader& fader = AppRoot::Instance()->Fader();
        // An empty result leaves the overlay's colour and alpha as they were. This runs ahead of
        // the overlay's own Apply, so both take effect in the same frame.
        if (std::optional<float> alpha = fader.Update(dt)) {
            fadeOverlay_->SetColor(fader.Color());
            fadeOverlay_->SetAlpha(*alpha);
        }
    }
    plainPanel_->ApplyVisibility();
    promptIndicator_->Handle().Apply();
    menuListC_->ApplyVisibility();
    menuListD_->ApplyVisibility();
    menuListB_->ApplyVisibility();
    bannerPair_->ApplyVisibility();
    sharedFontLabel_->ApplyVisibility();
    overlayPopup_->ApplyVisibility();
    sharedFontLabelB_->ApplyVisibility();
    fadeOverlay_->Handle().Apply();
    counterLabel_->ApplyVisibility();
    ticker_->Handle().Apply();
    captionCount_->ApplyVisibility();
    // Runs on unscaled time, so slow motion does not stretch the popup: at time scale 0.5 a 0.02 s
    // frame gives the fader 0.01 and the popup 0.02. At scale 0 the early return above holds it
    // too.
    popupMessage_->Step(GetWorld().GetTime().unscaledDeltaTime);
    popupMessage_->Handle().Apply();
    promptPanel_->root.Apply();
    records_->ApplyVisibility();
    runResult_->ApplyVisibility();
    // Placed before the pause check, so registered sets go on ticking while the pause menu is
    // open.
    for (const auto& set : viewSets_) set->Tick(dt);
    // The stage's own views stay as they are under the pause menu: nothing asks for them then.
    if (AppRoot::Exists() && AppRoot::Instance()->Pause().Paused()) return;
    courseCount_->ApplyVisibility();
    courseBadge_->ApplyVisibility();
    messagePanel_->ApplyVisibility();
    stageHud_->ApplyVisibility();
}

}  // namespace jiffy
