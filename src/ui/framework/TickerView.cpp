/*
 * Scrolls one hint line through a box and wraps it round, and reads a back button through a button
 * group. Tick only requests that the bar be shown; UiViewRoot applies the request later in the
 * frame, so the bar needs a Tick in each frame it should stay up. Objects are looked up once in
 * the constructor, and a missing hint, box or button simply leaves its part idle.
 */
#include "ui/framework/TickerView.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {

TickerView::TickerView(const SceneContentLoader& content) {
    eng::GameObject* o = content.FindByPath(kPath);
    if (!o) eng::Log::Error("TickerView: the interface has no {}", kPath);
    handle_ = VisibilityHandle(o);
    for (int i = 0; i < 3; ++i) parts_[i] = content.FindByPath(kParts[i]);
    if (eng::GameObject* b = content.FindByPath(kBackPath)) {
        // An existing click target is reused, so the object never gets a second one from here.
        MenuButtonTarget* t = b->GetComponent<MenuButtonTarget>();
        if (!t) t = &b->AddComponent<MenuButtonTarget>();
        back_ = t;
        buttons_.Add(t);
    }
    if (eng::GameObject* b = content.FindByPath(kHintPath)) box_ = b->GetComponent<eng::RectTransform>();
    if (eng::GameObject* h = content.FindByPath(kHintTextPath)) {
        hint_ = h->GetComponent<eng::RectTransform>();
        hintText_ = h->GetComponent<eng::Text>();
    }
}

float TickerView::BoxWidth() const {
    // The box stretches across the bar, which is as wide as the interface; its size delta takes off
    // the back button's end.
    const float bar = static_cast<float>(GameManager::GetReferenceWidth());
    // With a bar of 1920, anchors 0 to 1 and a size delta of -300 the box is 1620 wide; without a
    // box the whole bar counts.
    const eng::RectTransform* b = box_.Get();
    return b ? std::max(0.0f, bar * (b->anchorMax.x - b->anchorMin.x) + b->sizeDelta.x) : bar;
}

float TickerView::GetScrollWidth() const {
    eng::Text* t = hintText_.Get();
    const float width = t ? std::ceil(t->PreferredWidth()) : 0.0f;
    return width + BoxWidth();
}

float TickerView::HintCentre(float scroll, float textWidth, float boxWidth) {
    // Box 800 and text 200: scroll 0 gives 500, the text's left edge on the box's right edge
    // (400); scroll 1000, the full period, gives -500, just out on the left.
    return boxWidth * 0.5f + textWidth * 0.5f - scroll;
}

void TickerView::Tick(float dt) {
    handle_.RequestShow();
    const GameDatabase* db = GameManager::GetGameDatabase();
    const float speed = db ? db->uiConfig.tickerScrollSpeed : kSpeed;
    const float period = GetScrollWidth();
    const float box = BoxWidth();
    const float textWidth = period - box;
    // The remainder carries over the wrap, so the motion stays even: 990 plus 20 in a period of
    // 1000 goes on at 10.
    scroll_ = std::fmod(scroll_ + dt * speed, period);
    if (eng::RectTransform* h = hint_.Get()) {
        // A hint wider than the bar keeps its whole line in its box.
        h->sizeDelta.x = std::max(h->sizeDelta.x, textWidth);
        h->anchoredPosition.x = HintCentre(scroll_, textWidth, box);
    }
}

void TickerView::SetPartsActive(bool active) {
    for (auto& p : parts_)
        if (eng::GameObject* o = p.Get()) o->SetActive(active);
}

void TickerView::ResetBackButton() {
    buttons_.ResetAll();
}
void TickerView::EnableBackButton() {
    buttons_.SetEnabledAll(true);
}
void TickerView::DisableBackButton() {
    buttons_.SetEnabledAll(false);
}
void TickerView::SetMessage(const std::string& key, bool force) {
    // A screen may repeat its key every frame without sending the hint back to the start.
    if (!force && key == messageKey_) return;
    messageKey_ = key;
    if (eng::Text* t = hintText_.Get()) t->SetText(GameManager::Localize(key));
    scroll_ = 0;
}

bool TickerView::IsBackClicked() const {
    return buttons_.AnyClicked();
}

}  // namespace jiffy
