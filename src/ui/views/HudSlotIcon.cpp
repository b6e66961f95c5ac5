/*
 * Looks up a marker's two medal parts by name and shows one or the other; every setter tests its
 * handle first, so a missing part just leaves that call without effect.
 */
#include "ui/views/HudSlotIcon.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {

HudSlotIcon::HudSlotIcon(eng::GameObject* root) : root_(root) {
    if (!root) return;
    rect_ = root->GetComponent<eng::RectTransform>();
    empty_ = root->FindChild("Empty");
    filled_ = root->FindChild("Filled");
    // Only logged: the part that was found still switches.
    if (!empty_ || !filled_) eng::Log::Error("HudSlotIcon: {} lacks its Empty or Filled part", root->Path());
}

void HudSlotIcon::SetFilled(bool filled) {
    if (eng::GameObject* e = empty_.Get()) e->SetActive(!filled);
    if (eng::GameObject* f = filled_.Get()) f->SetActive(filled);
}

void HudSlotIcon::SetPosition(float x) {
    if (eng::RectTransform* r = rect_.Get()) r->anchoredPosition = {x * kTrackLength, 0};
}

void HudSlotIcon::SetActive(bool active) {
    if (eng::GameObject* r = root_.Get()) r->SetActive(active);
}

bool HudSlotIcon::Filled() const {
    eng::GameObject* f = filled_.Get();
    return f && f->ActiveSelf();
}

// Gives track units, not the fraction passed in: after SetPosition(0.5) this is 160.
float HudSlotIcon::X() const {
    eng::RectTransform* r = rect_.Get();
    return r ? r->anchoredPosition.x : 0;
}

}  // namespace jiffy
