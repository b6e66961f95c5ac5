/*
 * Update works in two halves. The loop enters requested states and does their one-time work:
 * sound, animation and collider. The switch after it then watches the sensor and the animation and
 * requests the next state, which the loop of the next unpaused Update takes up.
 */
#include "stages/actors/ToggleColliderActor.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/NameContactFlag.h"

namespace jiffy {

JIFFY_COMPONENT(ToggleColliderActor)

void ToggleColliderActor::Awake() {
    AnimatedActor::Awake();
    Shape = Object().GetComponent<eng::Collider>();
    States.Request(ToggleColliderState::Closed);
}

bool ToggleColliderActor::SensorClear() const {
    const NameContactFlag* s = Sensor.Get();
    // A gate without a sensor reads as clear, so it never opens.
    return !s || s->IsClear();
}

void ToggleColliderActor::SetSolid(bool solid) {
    if (eng::Collider* c = Shape.Get()) c->SetEnabled(solid);
}

void ToggleColliderActor::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        switch (States.Current()) {
            case ToggleColliderState::Closed:
                SetSolid(true);
                CrossFade(kClosedState, kFadeSeconds);
                break;
            case ToggleColliderState::Open:
                GameManager::PlaySfx(kOpenSound);
                CrossFade(kOpeningState, kFadeSeconds);
                // Each opening starts the count afresh, or time left from the last one would close
                // the gate too early.
                ClearTime = 0;
                break;
            case ToggleColliderState::Closing:
                GameManager::PlaySfx(kCloseSound);
                // The gate is a wall from the start of closing, not from the end of its animation.
                SetSolid(true);
                CrossFade(kClosingState, kFadeSeconds);
                break;
            case ToggleColliderState::None:
                break;
        }
    }
    const bool clear = SensorClear();
    switch (States.Current()) {
        case ToggleColliderState::Closed:
            if (!clear) States.Request(ToggleColliderState::Open);
            break;
        case ToggleColliderState::Open:
            // Until the opening has played, the collider stays as it was and no clear time is
            // counted.
            if (!IsAnimationFinished()) break;
            SetSolid(false);
            // Only an unbroken clear stretch counts: after 0.9 seconds a block sets it back to 0,
            // and the gate then needs more than a whole second again.
            ClearTime = clear ? ClearTime + GetWorld().GetTime().deltaTime : 0;
            if (ClearTime > kClearBeforeClosing) States.Request(ToggleColliderState::Closing);
            break;
        case ToggleColliderState::Closing:
            // The sensor is tested before the animation's end, so a block that arrives in the last
            // frame of closing opens the gate instead of letting it settle shut.
            if (!clear) {
                States.Request(ToggleColliderState::Open);
            } else if (IsAnimationFinished()) {
                States.Request(ToggleColliderState::Closed);
            }
            break;
        case ToggleColliderState::None:
            break;
    }
}

}  // namespace jiffy
