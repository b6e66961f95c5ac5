/*
 * Draws a widget's state in two steps. A state change swaps the picture, the ring and the label
 * colour at once through Apply, while Update moves the scale towards the state's size frame by
 * frame and pulses the ring. Start applies the current state with the scale set straight to 1.
 */
#include "ui/framework/WidgetLook.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// Indexed by the value of State, so the order here must match the enum: "Cursor" is entry 2 and
// State::Cursor is 2.
constexpr const char* kNames[5] = {"Reset", "Normal", "Cursor", "Decided", "Disabled"};
constexpr float kEaseRate = 18;  // per second: about 0.12 s to settle
constexpr float kDecidedScale = 0.97f;

}  // namespace

void WidgetLook::Fields(eng::FieldList<WidgetLook>& f) {
    f("face", &WidgetLook::face)("focus", &WidgetLook::focus)("label", &WidgetLook::label)(
        "normalSprite", &WidgetLook::normalSprite)("focusedSprite", &WidgetLook::focusedSprite)(
        "pressedSprite", &WidgetLook::pressedSprite)("disabledSprite", &WidgetLook::disabledSprite)(
        "labelColour", &WidgetLook::labelColour)("labelFocusedColour", &WidgetLook::labelFocusedColour)(
        "labelDisabledColour", &WidgetLook::labelDisabledColour)(
        "labelDecidedColour", &WidgetLook::labelDecidedColour)("focusScale", &WidgetLook::focusScale);
}

// An unknown name returns false and leaves out unwritten, so the caller must not read it then.
bool WidgetLook::StateOf(const std::string& name, State& out) {
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) {
            out = static_cast<State>(i);
            return true;
        }
    return false;
}

bool WidgetLook::SetState(const std::string& name) {
    State s;
    if (!StateOf(name, s)) return false;
    SetState(s);
    return true;
}

void WidgetLook::SetState(State state) {
    state_ = state;
    Apply(false);
}

void WidgetLook::Apply(bool snap) {
    // A chosen widget still counts as focused: it keeps the ring and, without a decided colour of
    // its own, the focused label colour.
    const bool focused = state_ == State::Cursor || state_ == State::Decided;
    if (eng::Image* img = face.Get()) {
        const std::string* sprite = &normalSprite;
        // A state without a picture of its own falls back to the normal one. If that is empty too,
        // the image keeps the sprite it has.
        if (state_ == State::Cursor && !focusedSprite.empty()) sprite = &focusedSprite;
        if (state_ == State::Decided && !pressedSprite.empty()) sprite = &pressedSprite;
        if (state_ == State::Disabled && !disabledSprite.empty()) sprite = &disabledSprite;
        if (!sprite->empty()) img->sprite = *sprite;
    }
    if (eng::GameObject* f = focus.Get()) f->SetActive(focused);
    if (eng::Text* t = label.Get()) {
        if (state_ == State::Disabled)
            t->color = labelDisabledColour;
        else if (state_ == State::Decided && labelDecidedColour.r >= 0)
            t->color = labelDecidedColour;
        else
            t->color = focused ? labelFocusedColour : labelColour;
    }
    if (snap) {
        scale_ = 1;
        GetTransform().SetLocalScale({1, 1, 1});
    }
}

void WidgetLook::Update() {
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    const float target = state_ == State::Cursor    ? focusScale
                         : state_ == State::Decided ? kDecidedScale
                                                    : 1.0f;
    // The exponential makes the easing independent of the frame rate. At 1/60 s the step is 1 -
    // exp(-0.3), about 0.26 of the remaining way, so from 1 towards 1.06 the first frame gives
    // about 1.016. A dt of 0 changes nothing.
    scale_ += (target - scale_) * (1 - std::exp(-kEaseRate * dt));
    GetTransform().SetLocalScale({scale_, scale_, 1});
    // The ring breathes a little, so the focus cannot be missed.
    if (eng::GameObject* f = focus.Get(); f && f->ActiveSelf()) {
        // The phase advances only while the ring is active and is not reset, so the pulse goes on
        // from where it stopped. The scale stays between 0.975 and 1.025.
        pulse_ += dt;
        const float s = 1 + 0.025f * std::sin(pulse_ * 5.0f);
        f->GetTransform().SetLocalScale({s, s, 1});
    }
}

JIFFY_COMPONENT(WidgetLook)

}  // namespace jiffy
