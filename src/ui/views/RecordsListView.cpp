/*
 * Looks its objects up once by scene path and keeps handles to them, so later writes go through a
 * handle and are skipped when the object is missing. The setters write text, or switch a slot's
 * object and restart that slot's clock. Step advances the clocks and derives scale and rotation
 * from them, so the pose depends on elapsed time and not on the previous pose. Open clears the
 * last decision, PlayEntrance puts the panel at the start of its rise, and Step carries it on from
 * there. A decision found by the base class comes back through OnDecided, which ends the counts
 * early.
 */
#include "ui/views/RecordsListView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/views/ResultPanelParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "RecordsListView";
// Lives as long as the program, so the text getters can return a reference even when there is no
// text object to refer to.
const std::string kEmpty;

void SetText(const eng::Handle<eng::Text>& h, const std::string& s) {
    if (eng::Text* t = h.Get()) t->SetText(s);
}

void SetScale(eng::GameObject* o, float s) {
    if (o) o->GetTransform().SetLocalScale(glm::vec3(s, s, 1));
}

}  // namespace

// With kOne the base class only tests for a confirm and never moves a cursor between buttons.
RecordsListView::RecordsListView(const SceneContentLoader& content) : ResultPanelMenu(Choices::kOne) {
    root_ =
        VisibilityHandle(MenuViewParts::Require(content, kView, kPath), VisibilityHandle::Mode::Activation);
    panel_ = MenuViewParts::Require(content, kView, kPanelPath);
    // Read here, before any entrance has moved the panel: PlaceEntrance measures its offset from
    // this height.
    restY_ = result_parts::RestHeight(panel_.Get());
    const std::string p = kPanelPath;
    title_ = MenuViewParts::RequireText(content, kView, p + "/Header/Label");
    valueLabel_ = MenuViewParts::RequireText(content, kView, p + "/Value/Label");
    value_ = MenuViewParts::RequireText(content, kView, p + "/Value/Number");
    pointsCaption_ = MenuViewParts::RequireText(content, kView, p + "/Rewards/Points/Caption");
    bonusCaption_ = MenuViewParts::RequireText(content, kView, p + "/Rewards/Bonus/Caption");
    points_.Bind(MenuViewParts::RequireText(content, kView, p + "/Rewards/Points/Number"));
    bonus_.Bind(MenuViewParts::RequireText(content, kView, p + "/Rewards/Bonus/Number"));
    for (int i = 0; i < kMedals; ++i) {
        // The scene counts its slots from 1, so index 0 is Slot1 and index 2 is Slot3.
        const std::string slot = fmt::format("{}/Medals/Slot{}", p, i + 1);
        thresholds_[i] = MenuViewParts::RequireText(content, kView, slot + "/Threshold");
        leads_[i] = MenuViewParts::Require(content, kView, slot + "/Lead");
        medals_[i] = MenuViewParts::Require(content, kView, slot + "/Medal");
    }
    buttonRow_ = MenuViewParts::Require(content, kView, kButtonRowPath);
    // Id 0 is the only choice and equals StageResultChoice::Continue.
    result_parts::BindButton(content, kView, std::string(kButtonRowPath) + "/" + kButtonName, 0, menu_);
}

void RecordsListView::Open() {
    cursor = 0;
    OpenMenu(&kButtonKey, 1, 0);
}

// Places the panel at time 0 at once, 60 units low and at 92 % size, so it is not seen at rest
// before the first Step.
void RecordsListView::PlayEntrance() {
    openTime_ = 0;
    result_parts::PlaceEntrance(panel_.Get(), 0, kOpenSeconds, restY_);
}

// Called by the base's Update once decided is already true.
void RecordsListView::OnDecided() {
    cursor = 0;
    points_.Finish();
    bonus_.Finish();
}

void RecordsListView::SetTitle(const std::string& s) {
    SetText(title_, s);
}
void RecordsListView::SetValueLabel(const std::string& s) {
    SetText(valueLabel_, s);
}
void RecordsListView::SetValue(const std::string& s) {
    SetText(value_, s);
}
void RecordsListView::SetThreshold(int slot, const std::string& s) {
    if (slot >= 0 && slot < kMedals) SetText(thresholds_[slot], s);
}
void RecordsListView::SetPrefixedText(const std::string& s) {
    SetText(pointsCaption_, kPrefix + s);
}
void RecordsListView::SetBonusCaption(const std::string& s) {
    SetText(bonusCaption_, s);
}

// Restarting the clock makes Step grow the glint from nothing again, even if the object was
// already shown.
void RecordsListView::SetRowObjectA(int slot, bool shown) {
    if (slot < 0 || slot >= kMedals) return;
    if (eng::GameObject* o = leads_[slot].Get()) o->SetActive(shown);
    glint_[slot] = 0;
}

// 2.2 is also what Step computes for a stamp time of 0, so the medal does not jump on its first
// animated frame. A hidden medal is left at its normal size.
void RecordsListView::SetRowObjectB(int slot, bool shown) {
    if (slot < 0 || slot >= kMedals) return;
    if (eng::GameObject* o = medals_[slot].Get()) o->SetActive(shown);
    stamp_[slot] = 0;
    SetScale(medals_[slot].Get(), shown ? 2.2f : 1.0f);
}

void RecordsListView::SetButtonRowShown(bool shown) {
    if (eng::GameObject* o = buttonRow_.Get()) o->SetActive(shown);
}

void RecordsListView::StartCount() {
    points_.Start();
    bonus_.Start();
}

void RecordsListView::Step(float dt) {
    openTime_ += dt;
    // The extra dt admits the one frame that passes the end, so the panel lands exactly at rest.
    // With dt 0.1 the frame at 0.4 is still placed, clamped to 0.35, and the one at 0.5 is
    // skipped.
    if (openTime_ <= kOpenSeconds + dt)
        result_parts::PlaceEntrance(panel_.Get(), openTime_, kOpenSeconds, restY_);
    points_.Step(dt);
    bonus_.Step(dt);
    for (int i = 0; i < kMedals; ++i) {
        // Only a shown medal advances, so each stamp starts when its own object is switched on.
        if (MedalShown(i)) {
            // Stamped: comes down large and settles with a small bounce.
            stamp_[i] = std::min(stamp_[i] + dt, kStampSeconds);
            const float t = stamp_[i] / kStampSeconds;
            // Starts at 2.2 and ends at 1. Halfway, EaseOutBack gives about 1.088 and the scale is
            // about 0.89: the overshoot is the bounce below full size.
            SetScale(medals_[i].Get(), 2.2f - 1.2f * result_parts::EaseOutBack(t));
        }
        if (LeadShown(i)) {
            // The glint behind the slot turns slowly and breathes, before and after its medal lands.
            glint_[i] += dt;
            if (eng::GameObject* o = leads_[i].Get()) {
                // Full size is reached after 0.2 s; from then on the sine moves the scale by up to
                // 6 % either way.
                const float grow = std::min(glint_[i] / 0.2f, 1.0f);
                const float s = grow * (1.0f + 0.06f * std::sin(glint_[i] * 4.0f));
                o->GetTransform().SetLocalScale(glm::vec3(s, s, 1));
                o->GetTransform().SetLocalEuler(glm::vec3(0, 0, -glint_[i] * 40.0f));
            }
        }
    }
}

// An index out of range or a missing object counts as not shown, which also keeps Step from
// animating it.
bool RecordsListView::MedalShown(int slot) const {
    eng::GameObject* o = slot >= 0 && slot < kMedals ? medals_[slot].Get() : nullptr;
    return o && o->ActiveSelf();
}

bool RecordsListView::LeadShown(int slot) const {
    eng::GameObject* o = slot >= 0 && slot < kMedals ? leads_[slot].Get() : nullptr;
    return o && o->ActiveSelf();
}

const std::string& RecordsListView::ValueText() const {
    eng::Text* t = value_.Get();
    return t ? t->text : kEmpty;
}

const std::string& RecordsListView::ThresholdText(int slot) const {
    eng::Text* t = slot >= 0 && slot < kMedals ? thresholds_[slot].Get() : nullptr;
    return t ? t->text : kEmpty;
}

}  // namespace jiffy
