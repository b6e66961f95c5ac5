/*
 * Fires each event through one shared path: entering the state arms it, and every update tests the
 * filter and the frame until Fire() has run once. The subclasses supply just the filter and the
 * action, which go to the game manager for effects and to the audio manager for sounds.
 */
#include "stages/actors/AnimStateFrameEvents.h"

#include "core/app/AnimatorExtensions.h"
#include "core/app/GameManager.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {
namespace {

// Without a game manager no kind matches, so the filtered effects stay silent.
bool StageKindIs(int kind) {
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->CurrentKind == kind;
}

// atPosition takes precedence: when it is set, compensateScale has no influence.
void SpawnFor(eng::Animator& animator, const std::string& name, bool atPosition, bool compensateScale) {
    eng::GameObject& o = animator.Object();
    if (atPosition) {
        GameManager::SpawnEffectAt(name, o.GetTransform().Position());
    } else if (compensateScale) {
        GameManager::SpawnEffectUnder(name, &o);
    } else {
        GameManager::SpawnEffect(name, &o);
    }
}

AudioManager* Audio() {
    return AudioManager::Exists() ? AudioManager::Instance() : nullptr;
}

}  // namespace

JIFFY_STATE_BEHAVIOUR(AnimStateFrameEffect)
JIFFY_STATE_BEHAVIOUR(AnimStateFrameEffectKind1)
JIFFY_STATE_BEHAVIOUR(AnimStateFrameEffectKind2)
JIFFY_STATE_BEHAVIOUR(AnimStateFrameSound)
JIFFY_STATE_BEHAVIOUR(AnimStateFrameSoundStop)

void AnimStateFrameEvent::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
    fired = false;
}

void AnimStateFrameEvent::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int) {
    // An event held back by its filter stays armed and can still fire later in the same state.
    if (!Allowed() || fired) return;
    // Tests for reaching the frame, not for equality, because updates can skip frames: with
    // frameNumber 12 and updates at frames 11 and 14, it fires at 14.
    if (AnimatorExtensions::GetCurrentFrame(&animator, state, kFramesPerSecond) < frameNumber) return;
    Fire(animator);
    fired = true;
}

void AnimStateFrameEffect::Fire(eng::Animator& animator) {
    SpawnFor(animator, effectName, atPosition, false);
}

bool AnimStateFrameEffectKind1::Allowed() const {
    return StageKindIs(kStageKind);
}
void AnimStateFrameEffectKind1::Fire(eng::Animator& animator) {
    SpawnFor(animator, effectName, atPosition, compensateScale);
}

// Adds only the filter; the spawning is inherited from AnimStateFrameEffect.
bool AnimStateFrameEffectKind2::Allowed() const {
    return StageKindIs(kStageKind);
}

// Without an audio manager nothing plays, yet the event still counts as fired and is not retried
// until the state is entered again.
void AnimStateFrameSound::Fire(eng::Animator&) {
    if (AudioManager* a = Audio()) a->PlaySfx(soundName);
}

void AnimStateFrameSoundStop::Fire(eng::Animator&) {
    if (AudioManager* a = Audio()) a->StopSfx(soundName);
}

}  // namespace jiffy
