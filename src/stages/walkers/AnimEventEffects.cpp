/*
 * The three listeners share one pattern: an event whose name is not kStepEvent is dropped, and a
 * matching one asks StageEffects for the listener's effect on its own object. They keep no state,
 * so each matching event makes a new request.
 */
#include "stages/walkers/AnimEventEffects.h"

#include "engine/scene/ComponentRegistry.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(AnimEventEffectA)
JIFFY_COMPONENT(AnimEventEffectB)
JIFFY_COMPONENT(AnimEventEffectC)

void AnimEventEffectA::OnAnimationEvent(eng::Animator&, const eng::AnimationEvent& event) {
    if (event.name != walkers::kStepEvent) return;
    StageEffects::Spawn(walkers::kEventEffectA, &Object());
}
void AnimEventEffectB::OnAnimationEvent(eng::Animator&, const eng::AnimationEvent& event) {
    if (event.name != walkers::kStepEvent) return;
    StageEffects::Spawn(walkers::kEventEffectB, &Object());
}
void AnimEventEffectC::OnAnimationEvent(eng::Animator&, const eng::AnimationEvent& event) {
    if (event.name != walkers::kStepEvent) return;
    StageEffects::Spawn(walkers::kEventEffectC, &Object());
}

}  // namespace jiffy
