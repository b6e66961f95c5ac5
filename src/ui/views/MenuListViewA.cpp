/*
 * Fills and animates the result panel of a run. The constructor resolves every part by path into
 * handles, and the setters write through those handles, skipping parts that were not found. Open
 * prepares the menu, PlayEntrance rewinds the rise, and StartCount lets the reward climb. Step
 * must then run each frame, as it drives the entrance, the count and the badge pulse together.
 */
#include "ui/views/MenuListViewA.h"

#include <cmath>
#include <string_view>

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/views/ResultPanelParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "MenuListViewA";
// Text returns a reference, so its empty answer has to outlive the call.
const std::string kEmpty;

void SetText(const eng::Handle<eng::Text>& h, const std::string& s) {
    if (eng::Text* t = h.Get()) t->SetText(s);
}

}  // namespace

MenuListViewA::MenuListViewA(const SceneContentLoader& content) : ResultPanelMenu(Choices::kRow) {
    root_ =
        VisibilityHandle(MenuViewParts::Require(content, kView, kPath), VisibilityHandle::Mode::Activation);
    panel_ = MenuViewParts::Require(content, kView, kPanelPath);
    // Taken here, before any entrance has moved the panel; each later placement is worked out from
    // this height.
    restY_ = result_parts::RestHeight(panel_.Get());
    const std::string p = kPanelPath;
    title_ = MenuViewParts::RequireText(content, kView, p + "/Header/Label");
    valueLabel_ = MenuViewParts::RequireText(content, kView, p + "/Value/Label");
    value_ = MenuViewParts::RequireText(content, kView, p + "/Value/Number");
    label1_ = MenuViewParts::RequireText(content, kView, p + "/Bests/Monthly/Label");
    monthlyBest_ = MenuViewParts::RequireText(content, kView, p + "/Bests/Monthly/Value");
    monthlyBadge_ = MenuViewParts::Require(content, kView, p + "/Bests/Monthly/Badge");
    monthlyBadgeText_ = MenuViewParts::RequireText(content, kView, p + "/Bests/Monthly/Badge/Text");
    label2_ = MenuViewParts::RequireText(content, kView, p + "/Bests/Best/Label");
    best_ = MenuViewParts::RequireText(content, kView, p + "/Bests/Best/Value");
    bestBadge_ = MenuViewParts::Require(content, kView, p + "/Bests/Best/Badge");
    bestBadgeText_ = MenuViewParts::RequireText(content, kView, p + "/Bests/Best/Badge/Text");
    pointsCaption_ = MenuViewParts::RequireText(content, kView, p + "/Reward/Caption");
    reward_.Bind(MenuViewParts::RequireText(content, kView, p + "/Reward/Number"));
    choiceRow_ = MenuViewParts::Require(content, kView, kChoiceRowPath);
    // Bound in the order of RunResultChoice, so the menu's index can be read as that enum: 0 for
    // the records, 1 for run select.
    for (int i = 0; i < kChoiceCount; ++i)
        result_parts::BindButton(content, kView, std::string(kChoiceRowPath) + "/" + kButtonNames[i], i,
                                 menu_);
}

void MenuListViewA::Open() {
    OpenMenu(kCaptionKeys, kChoiceCount, static_cast<int>(RunResultChoice::RunSelect));
}

void MenuListViewA::PlayEntrance() {
    openTime_ = 0;
    // Places the panel at time 0 right away, so it does not stand at its rest position until the
    // next Step.
    result_parts::PlaceEntrance(panel_.Get(), 0, kOpenSeconds, restY_);
}

void MenuListViewA::OnDecided() {
    // Without this, a choice made during the count would leave the panel showing only part of the
    // reward.
    reward_.Finish();
}

void MenuListViewA::SetTitle(const std::string& s) {
    SetText(title_, s);
}
void MenuListViewA::SetValueLabel(const std::string& s) {
    SetText(valueLabel_, s);
}
void MenuListViewA::SetHeading(const std::string& s) {
    SetText(label1_, s);
}
void MenuListViewA::SetSecondHeading(const std::string& s) {
    SetText(label2_, s);
}
void MenuListViewA::SetValueText(const std::string& s) {
    SetText(value_, s);
}
void MenuListViewA::SetSecondValueText(const std::string& s) {
    SetText(monthlyBest_, s);
}
void MenuListViewA::SetThirdValueText(const std::string& s) {
    SetText(best_, s);
}
void MenuListViewA::SetFourthValueText(const std::string& s) {
    SetText(monthlyBadgeText_, s);
}
void MenuListViewA::SetFifthValueText(const std::string& s) {
    SetText(bestBadgeText_, s);
}
void MenuListViewA::SetPrefixedText(const std::string& s) {
    SetText(pointsCaption_, kPrefix + s);
}
void MenuListViewA::SetNewRecordMarkA(bool shown) {
    if (eng::GameObject* o = monthlyBadge_.Get()) o->SetActive(shown);
}
void MenuListViewA::SetNewRecordMarkB(bool shown) {
    if (eng::GameObject* o = bestBadge_.Get()) o->SetActive(shown);
}
// Hides the row's object only; the cursor and the decision state of the menu are left as they are.
void MenuListViewA::SetChoiceRowShown(bool shown) {
    if (eng::GameObject* o = choiceRow_.Get()) o->SetActive(shown);
}

void MenuListViewA::Step(float dt) {
    openTime_ += dt;
    // The added dt allows one placement past the end, so the panel lands at rest and not just
    // short of it. With steps of 0.1 s it is placed at 0.1, 0.2, 0.3 and 0.4, and 0.5 is skipped.
    if (openTime_ <= kOpenSeconds + dt)
        result_parts::PlaceEntrance(panel_.Get(), openTime_, kOpenSeconds, restY_);
    // Does nothing until StartCount, so the panel can rise first with the reward at zero.
    reward_.Step(dt);
    // The new-record badges throb, so a record is seen at once.
    badgePulse_ += dt;
    // Swings between 0.93 and 1.07 about five times in 6.3 seconds. Both badges use the same
    // value, so they throb in step, and hidden ones are scaled too.
    const float s = 1.0f + 0.07f * std::sin(badgePulse_ * 5.0f);
    for (eng::GameObject* o : {monthlyBadge_.Get(), bestBadge_.Get()})
        if (o) o->GetTransform().SetLocalScale(glm::vec3(s, s, 1));
}

// Reads the badge's own active flag, so it can be true while a parent, such as the whole panel, is
// hidden.
bool MenuListViewA::MonthlyBadgeShown() const {
    eng::GameObject* o = monthlyBadge_.Get();
    return o && o->ActiveSelf();
}

bool MenuListViewA::BestBadgeShown() const {
    eng::GameObject* o = bestBadge_.Get();
    return o && o->ActiveSelf();
}

const std::string& MenuListViewA::Text(const char* which) const {
    // Wrapped in a view so that the names are compared by content and not by pointer; which must
    // not be null.
    const std::string_view w = which;
    const eng::Handle<eng::Text>* h = w == "value"     ? &value_
                                      : w == "monthly" ? &monthlyBest_
                                      : w == "best"    ? &best_
                                      : w == "label"   ? &valueLabel_
                                                       : nullptr;
    // An unknown name and a text that was not found end the same way, as the empty string.
    eng::Text* t = h ? h->Get() : nullptr;
    return t ? t->text : kEmpty;
}

}  // namespace jiffy
