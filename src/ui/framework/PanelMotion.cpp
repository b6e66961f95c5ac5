/*
 * Play selects a direction and restarts the clock; Step turns the elapsed time into a scale and an
 * alpha. The initial state is a close that ended long ago, so an unplayed panel has alpha 0.
 */
#include "ui/framework/PanelMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// Runs from 0 at t = 0 to 1 at t = 1, rising above 1 on the way.
float OutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

}  // namespace

void PanelMotion::Fields(eng::FieldList<PanelMotion>& f) {
    f("openSeconds", &PanelMotion::openSeconds)("closeSeconds", &PanelMotion::closeSeconds);
}

void PanelMotion::Start() {
    group_ = Object().GetComponent<eng::CanvasGroup>();
}

void PanelMotion::Update() {
    Step(GetWorld().GetTime().unscaledDeltaTime);
}

void PanelMotion::Play(State state) {
    state_ = state;
    time_ = 0;
}

void PanelMotion::Step(float dt) {
    time_ += dt;
    float scale = 1;
    if (state_ == State::Open) {
        const float t = std::clamp(time_ / std::max(openSeconds, 1e-3f), 0.0f, 1.0f);
        // Alpha is full halfway through, after 0.16 s of the default 0.32 s.
        shown_ = std::min(1.0f, t * 2);
        scale = 0.9f + 0.1f * OutBack(t);
    } else {
        const float t = std::clamp(time_ / std::max(closeSeconds, 1e-3f), 0.0f, 1.0f);
        // Fades slowly at first: t = 0.5 still leaves 0.875.
        shown_ = 1 - t * t * t;
        scale = 0.9f + 0.1f * shown_;
    }
    GetTransform().SetLocalScale({scale, scale, 1});
    if (eng::CanvasGroup* g = group_.Get()) g->alpha = shown_;
}

JIFFY_COMPONENT(PanelMotion)

}  // namespace jiffy
