/*
 * Update gathers the clock and the application root's state and passes plain values to Step, which
 * decides visibility, switches the spinner object and turns it. Without an application root
 * nothing counts as loading, so the spinner stays hidden.
 */
#include "ui/framework/LoadingIndicator.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/app/AppRoot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

void LoadingIndicator::Fields(eng::FieldList<LoadingIndicator>& f) {
    f("spinner", &LoadingIndicator::spinner)("period", &LoadingIndicator::period);
}

void LoadingIndicator::Start() {
    delay_ = kDelay;
    normalizedTime_ = 0;
}

void LoadingIndicator::Update() {
    const eng::Time& time = GetWorld().GetTime();
    AppRoot* app = AppRoot::Exists() ? AppRoot::Instance() : nullptr;
    const bool loading = app && app->IsLoading();
    const bool delayed = time.timeScale != 0 && app && !app->IsInitialized;
    Step(loading, delayed, time.deltaTime);
}

void LoadingIndicator::Step(bool loading, bool delayed, float dt) {
    bool show = false;
    if (loading && delayed) {
        // Two frames of 0.1 s use up the 0.2 s, so the second one shows the spinner. A frame that
        // misses either condition refills the delay.
        delay_ -= dt;
        if (delay_ <= 0) {
            delay_ = 0;
            show = true;
        }
    } else {
        delay_ = kDelay;
        show = loading;
    }
    shown_ = show;
    eng::GameObject* s = spinner.Get();
    if (s) s->SetActive(shown_);
    if (!shown_) return;
    // Counts turns, not seconds. The floor on period prevents a division by zero.
    normalizedTime_ += std::clamp(dt, 0.0f, kMaxStep) / std::max(period, 1e-3f);
    // Only the fraction becomes an angle: 1.25 turns gives -90 degrees.
    if (s)
        s->GetTransform().SetLocalEuler(
            {0, 0, -360.0f * (normalizedTime_ - static_cast<int>(normalizedTime_))});
}

JIFFY_COMPONENT(LoadingIndicator)

}  // namespace jiffy
