/*
 * Start requests the counting state, and the first unpaused Update enters it and fills the timer.
 * Once the timer drops below 0 the destroy state is requested, and a later Update enters it and
 * destroys the object.
 */
#include "stages/actors/TimedSelfDestruct.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(TimedSelfDestruct)

void TimedSelfDestruct::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) {
        // Entering the state overwrites the timer, so only a SetTimer call made after this changes
        // the object's life.
        if (States.Current() == State::Counting) Timer = kLifeSeconds;
        if (States.Current() == State::Destroy) GetWorld().Destroy(Object());
    }
    if (States.Current() != State::Counting) return;
    Timer -= GetWorld().GetTime().deltaTime;
    if (Timer < 0) States.Request(State::Destroy);
}

}  // namespace jiffy
