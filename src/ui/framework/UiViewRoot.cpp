#include "ui/framework/UiViewRoot.h"

#include "core/app/AppRoot.h"
#include "engine/scene/World.h"
#include "ui/framework/FadeOverlayView.h"
#include "ui/framework/PromptIndicatorView.h"
#include "ui/framework/StageSelectView.h"
#include "ui/framework/TickerView.h"
#include "ui/messages/PopupMessageView.h"

namespace jiffy {

UiViewRoot::UiViewRoot() = default;
UiViewRoot::~UiViewRoot() = default;

void UiViewRoot::Bind(const SceneContentLoader& content) {
    promptIndicator_ = std::make_unique<PromptIndicatorView>(content);
    stageSelect_ = std::make_unique<StageSelectView>();
    fadeOverlay_ = std::make_unique<FadeOverlayView>(content);
    ticker_ = std::make_unique<TickerView>(content);
    popupMessage_ = std::make_unique<PopupMessageView>(content);
    bound_ = true;
}

void UiViewRoot::LateUpdate() {
    Step(GetWorld().GetTime().deltaTime);
}

void UiViewRoot::Step(float dt) {
    if (!bound_ || GetWorld().GetTime().timeScale == 0) return;
    if (AppRoot::Exists()) {
        ScreenFader& fader = AppRoot::Instance()->Fader();
        if (std::optional<float> alpha = fader.Update(dt)) {
            fadeOverlay_->SetColor(fader.Color());
            fadeOverlay_->SetAlpha(*alpha);
        }
    }
    promptIndicator_->Handle().Apply();
    popupMessage_->Step(GetWorld().GetTime().unscaledDeltaTime);
    popupMessage_->Handle().Apply();
    ticker_->Handle().Apply();
    fadeOverlay_->Handle().Apply();
}

}  // namespace jiffy
