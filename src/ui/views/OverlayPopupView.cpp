/*
 * Binds the popup's scene objects to visibility handles and forwards show requests and panel
 * motions. Callers request what a frame should show, and ApplyVisibility then applies all four
 * handles, so a request has to come before it to count in that frame.
 */
#include "ui/views/OverlayPopupView.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/framework/PanelMotion.h"

namespace jiffy {

OverlayPopupView::OverlayPopupView(const SceneContentLoader& content) {
    const char* view = "OverlayPopupView";
    root = VisibilityHandle(MenuViewParts::Require(content, view, kPath));
    eng::GameObject* p = MenuViewParts::Require(content, view, kPanelPath);
    panel = VisibilityHandle(p);
    // Reuses the panel's motion component or adds one. Without a panel motion_ stays empty and
    // PlayState does nothing.
    if (p)
        motion_ =
            p->GetComponent<PanelMotion>() ? p->GetComponent<PanelMotion>() : &p->AddComponent<PanelMotion>();
    extraA = VisibilityHandle(MenuViewParts::Require(content, view, kExtraPaths[0]));
    extraB = VisibilityHandle(MenuViewParts::Require(content, view, kExtraPaths[1]));
}

void OverlayPopupView::ShowExtras() {
    extraA.RequestShow();
    extraB.RequestShow();
}

void OverlayPopupView::PlayState(int index) {
    if (PanelMotion* m = motion_.Get())
        m->Play(index == 0 ? PanelMotion::State::Open : PanelMotion::State::Close);
}

void OverlayPopupView::ApplyVisibility() {
    root.Apply();
    panel.Apply();
    extraA.Apply();
    extraB.Apply();
}

}  // namespace jiffy
